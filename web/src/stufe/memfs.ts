// The chosen year group inside the WebAssembly module's in-memory file system:
// the page copies the list and the student files in, the planner's own C++
// code reads and writes them there as on the desktop, and the page carries
// back to the teacher's folder exactly the files the logic wrote into "EF".
import type { EmFS } from "../bruecke-typen";
import type { Stufenordner } from "./verzeichnis";


function loeschen(fs: EmFS, pfad: string): void {
  if (!fs.analyzePath(pfad).exists) return;
  const st = fs.stat(pfad);
  if (!fs.isDir(st.mode)) {
    fs.unlink(pfad);
    return;
  }
  for (const n of fs.readdir(pfad)) {
    if (n !== "." && n !== "..") loeschen(fs, `${pfad}/${n}`);
  }
  fs.rmdir(pfad);
}

function anlegen(fs: EmFS, pfad: string): void {
  let bisher = "";
  for (const teil of pfad.split("/").filter((t) => t.length > 0)) {
    bisher += `/${teil}`;
    if (!fs.analyzePath(bisher).exists) fs.mkdir(bisher);
  }
}

// The year level's folder ("EF", as the logic names it) under `wurzel`.
export function efPfad(wurzel: string, stufenordner: string): string {
  return `${wurzel}/${stufenordner}`;
}

// Replaces whatever lay at `wurzel` by the chosen year group: `wurzel`/EF/<files>.
export function inMemfs(fs: EmFS, wurzel: string, stufenordner: string, ordner: Stufenordner): void {
  loeschen(fs, wurzel);
  const ef = efPfad(wurzel, stufenordner);
  anlegen(fs, ef);
  for (const d of ordner.dateien) fs.writeFile(`${ef}/${d.name}`, d.bytes);
}

// Which file of a folder is which: a file written anew (the logic writes beside
// the old file and renames over it) gets a new node even with equal bytes.
export type Abbild = Map<string, number>;

export function abbild(fs: EmFS, ordner: string): Abbild {
  const m: Abbild = new Map();
  if (!fs.analyzePath(ordner).exists) return m;
  for (const n of fs.readdir(ordner)) {
    if (n === "." || n === "..") continue;
    const st = fs.stat(`${ordner}/${n}`);
    if (fs.isFile(st.mode)) m.set(n, st.ino);
  }
  return m;
}

// The files of `ordner` written since `vorher`, with their bytes, in name order.
export function geschrieben(fs: EmFS, ordner: string, vorher: Abbild): { name: string; bytes: Uint8Array }[] {
  const jetzt = abbild(fs, ordner);
  const neu: { name: string; bytes: Uint8Array }[] = [];
  for (const [n, ino] of [...jetzt].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))) {
    if (vorher.get(n) !== ino) neu.push({ name: n, bytes: fs.readFile(`${ordner}/${n}`) });
  }
  return neu;
}
