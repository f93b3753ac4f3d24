// The year-group directory on the teacher's device or the school's share, as
// the page can reach it: with the File System Access API (Chromium, Edge) read
// and write, elsewhere read-only through a directory input. Only the year
// level's folder "EF" is read, and only the student list and the student
// files in it; the only write is a whole student file into that folder.

// What the logic looks for in the folder, and its words for a folder it cannot take.
export interface Ordnerregeln {
  // The year level's folder ("EF") and the student list in it, as the logic names them.
  ordner: string;
  namensliste: string;
  istSchuelerdatei(name: string): boolean;
  // "" when a file of that name and size may be read, else the refusal naming it.
  pruefen: Dateipruefung;
  ohneStufenordner(gewaehlt: string): string;
  leererOrdner: string;
  // The blocking's settings file beside the student files, and its largest size.
  blockungsdatei: string;
  blockungsdateiHoechstens: number;
}

export interface Stufendatei {
  // The name as the logic sees it (Unicode NFC, as the desktop's files are named).
  name: string;
  bytes: Uint8Array;
}

export interface Stufenordner {
  // The folder the teacher chose (holding "EF", or "EF" itself), for messages.
  anzeigename: string;
  // The folder "EF" as the teacher sees it from there ("Stufe 2028/EF", or "EF").
  efAnzeige: string;
  dateien: Stufendatei[];
  // True when saved files go straight into "EF"; false: they are downloaded.
  schreibbar: boolean;
  // Replaces or creates the file `name` in "EF" as a whole (throws when that
  // fails); read-only: hands it to the browser as a download, false when the
  // teacher cancelled the browser's save dialog.
  schreiben(name: string, bytes: Uint8Array): Promise<boolean>;
  // German messages on files left out (too large, unreadable); the others are read.
  fehler: string[];
  // The blocking's settings file beside the student files: its start (no more
  // than it may hold) and its size; null when there is none.
  blockung: Blockungsdatei | null;
}

export interface Blockungsdatei {
  text: string;
  groesse: number;
}

async function blockungLesen(f: File, r: Ordnerregeln): Promise<Blockungsdatei> {
  return { text: await f.slice(0, r.blockungsdateiHoechstens + 1).text(), groesse: f.size };
}

// Hands a file to the browser (download or save dialog): false when it did not take it.
export type Herunterladen = (name: string, bytes: Uint8Array) => Promise<boolean>;

// "" when a file of that name and size may be read, else the German refusal (from the logic).
export type Dateipruefung = (name: string, groesse: number) => string;

// One file into memory, or the reason why not: a huge or unreadable file
// must not stop the rest of the year group.
async function einlesen(
  name: string,
  holen: () => Promise<File>,
  pruefen: Dateipruefung,
  fehler: string[],
): Promise<Uint8Array | null> {
  try {
    const datei = await holen();
    const zuGross = pruefen(name, datei.size);
    if (zuGross) {
      fehler.push(zuGross);
      return null;
    }
    return new Uint8Array(await datei.arrayBuffer());
  } catch (e) {
    fehler.push(`Die Datei "${name}" kann nicht gelesen werden: ${String(e)}`);
    return null;
  }
}

// What the page needs of the File System Access API (not yet in TypeScript's DOM types everywhere).
export interface Dateigriff {
  kind: "file";
  name: string;
  getFile(): Promise<File>;
  createWritable(optionen?: { keepExistingData?: boolean }): Promise<{
    write(daten: Uint8Array | Blob): Promise<void>;
    close(): Promise<void>;
    abort?(): Promise<void>;
  }>;
}
export interface Ordnergriff {
  kind: "directory";
  name: string;
  values(): AsyncIterable<Dateigriff | Ordnergriff>;
  getDirectoryHandle(name: string, optionen?: { create?: boolean }): Promise<Ordnergriff>;
  getFileHandle(name: string, optionen?: { create?: boolean }): Promise<Dateigriff>;
  removeEntry?(name: string): Promise<void>;
  queryPermission?(d: { mode: "read" | "readwrite" }): Promise<PermissionState>;
  requestPermission?(d: { mode: "read" | "readwrite" }): Promise<PermissionState>;
}
type OrdnerWaehler = (optionen?: { mode?: "read" | "readwrite"; id?: string }) => Promise<Ordnergriff>;

export class StufenordnerFehler extends Error {}

// Names as the school's Windows share treats them: any case, composed or not.
function gleicherName(a: string, b: string): boolean {
  return a.normalize("NFC").toLowerCase() === b.normalize("NFC").toLowerCase();
}
// Only what the logic reads: the list and the student files.
export function wirdGelesen(name: string, r: Ordnerregeln): boolean {
  return gleicherName(name, r.namensliste) || r.istSchuelerdatei(name);
}
// The name the logic looks for: the list under its own name, every file composed (NFC).
export function logikName(name: string, r: Ordnerregeln): string {
  return gleicherName(name, r.namensliste) ? r.namensliste : name.normalize("NFC");
}

// Each file of the folder with its name for the logic: composed as above,
// except where two files would then share a name (one composed, one decomposed
// "Müller_Anna.abi"): those keep the names they have, so that neither hides
// the other, as the year-group tool sees both.
export function mitLogikNamen<T>(
  dateien: T[],
  eigenerName: (d: T) => string,
  r: Ordnerregeln,
): { datei: T; name: string }[] {
  const zahl = new Map<string, number>();
  for (const d of dateien) {
    const n = logikName(eigenerName(d), r);
    zahl.set(n, (zahl.get(n) ?? 0) + 1);
  }
  return dateien.map((datei) => {
    const n = eigenerName(datei);
    return { datei, name: (zahl.get(logikName(n, r)) ?? 0) > 1 ? n : logikName(n, r) };
  });
}

// Reports the reading of a large folder: files read so far of all.
export type Fortschritt = (fertig: number, gesamt: number) => void;

// Lets the browser draw the progress now and then while files are read.
let gezeichnet = 0;
export async function zeichnenLassen(jetzt = false): Promise<void> {
  if (!jetzt && performance.now() - gezeichnet < 50) return;
  // A short pause rather than an animation frame: a hidden tab gets no frames, and the work must go on there.
  await new Promise((r) => setTimeout(r, jetzt ? 20 : 0));
  gezeichnet = performance.now();
}

export function hatOrdnerwahl(w: Window = window): boolean {
  return typeof (w as unknown as { showDirectoryPicker?: unknown }).showDirectoryPicker === "function";
}

// The chosen handle may be the year-group folder or "EF" itself.
export async function efGriff(gewaehlt: Ordnergriff, r: Ordnerregeln): Promise<Ordnergriff> {
  for await (const e of gewaehlt.values()) {
    if (e.kind === "directory" && gleicherName(e.name, r.ordner)) return e;
  }
  if (gleicherName(gewaehlt.name, r.ordner)) return gewaehlt;
  throw new StufenordnerFehler(r.ohneStufenordner(gewaehlt.name));
}

// Reads the folder through a handle (File System Access API). With `schreibbar`
// the handle must carry write permission; saved files replace their namesakes
// only when complete (the browser writes a swap file and swaps on close).
export async function ausOrdnergriff(
  gewaehlt: Ordnergriff,
  schreibbar: boolean,
  herunterladen: Herunterladen,
  r: Ordnerregeln,
  fortschritt: Fortschritt = () => undefined,
): Promise<Stufenordner> {
  const ef = await efGriff(gewaehlt, r);
  const griffe: Dateigriff[] = [];
  let blockung: Blockungsdatei | null = null;
  for await (const e of ef.values()) {
    if (e.kind !== "file") continue;
    if (wirdGelesen(e.name, r)) griffe.push(e);
    else if (gleicherName(e.name, r.blockungsdatei)) blockung = await blockungLesen(await e.getFile(), r);
  }
  const benannt = mitLogikNamen(griffe, (g) => g.name, r);
  const dateien: Stufendatei[] = [];
  const fehler: string[] = [];
  // The name each file has on the device, for writing back to the same file.
  const echteNamen = new Map<string, string>();
  fortschritt(0, benannt.length);
  for (const [i, { datei: g, name }] of benannt.entries()) {
    const bytes = await einlesen(name, () => g.getFile(), r.pruefen, fehler);
    fortschritt(i + 1, benannt.length);
    await zeichnenLassen();
    if (!bytes) continue;
    echteNamen.set(name, g.name);
    dateien.push({ name, bytes });
  }
  return {
    anzeigename: gewaehlt.name,
    efAnzeige: ef === gewaehlt ? gewaehlt.name : `${gewaehlt.name}/${ef.name}`,
    dateien,
    fehler,
    blockung,
    schreibbar,
    async schreiben(name: string, bytes: Uint8Array) {
      if (!schreibbar) return herunterladen(name, bytes);
      const echt = echteNamen.get(name) ?? name;
      // Creating the handle already creates an empty file: a new file whose
      // bytes never arrive is taken away again, an existing one stays as it was.
      const neu = await ef.getFileHandle(echt).then(
        () => false,
        (e: unknown) => e instanceof DOMException && e.name === "NotFoundError",
      );
      const griff = await ef.getFileHandle(echt, { create: true });
      let strom: Awaited<ReturnType<Dateigriff["createWritable"]>> | null = null;
      try {
        strom = await griff.createWritable({ keepExistingData: false });
        await strom.write(bytes);
        await strom.close();
      } catch (e) {
        await strom?.abort?.().catch(() => undefined);
        if (neu) await ef.removeEntry?.(griff.name).catch(() => undefined);
        throw e;
      }
      echteNamen.set(name, griff.name);
      return true;
    },
  };
}

// Reads the folder from a directory input (read-only): saved files are downloaded.
export async function ausDateiliste(
  liste: ArrayLike<File>,
  herunterladen: Herunterladen,
  r: Ordnerregeln,
  fortschritt: Fortschritt = () => undefined,
): Promise<Stufenordner> {
  const alle = Array.from(liste);
  const [erste] = alle;
  if (!erste) throw new StufenordnerFehler(r.leererOrdner);
  const teile = (f: File) => (f.webkitRelativePath || f.name).split("/").map((t) => t.normalize("NFC"));
  const [wurzel = ""] = teile(erste);
  // "<wurzel>/EF/<datei>" when the year-group folder was chosen, "<wurzel>/<datei>" for EF itself.
  // The folder between, as spelt on the device ("EF" in any case), when the path has that form.
  const efTeil = (t: string[]): string | undefined => {
    const [, ordner, datei, ...weiter] = t;
    return datei !== undefined && weiter.length === 0 && ordner !== undefined && gleicherName(ordner, r.ordner)
      ? ordner
      : undefined;
  };
  const efName = alle.map(teile).map(efTeil).find((o) => o !== undefined);
  const mitEf = efName !== undefined;
  if (!mitEf && !gleicherName(wurzel, r.ordner)) throw new StufenordnerFehler(r.ohneStufenordner(wurzel));
  // The file's own name, as the device gives it (not composed): see mitLogikNamen.
  const eigenerName = (f: File) => (f.webkitRelativePath || f.name).split("/").pop() ?? f.name;
  const gelesen = alle.filter((f) => {
    const t = teile(f);
    const imEf = mitEf ? efTeil(t) !== undefined : t.length === 2;
    return imEf && wirdGelesen(t.at(-1) ?? "", r);
  });
  const benannt = mitLogikNamen(gelesen, eigenerName, r);
  const dateien: Stufendatei[] = [];
  const fehler: string[] = [];
  const blockungsdatei = alle.find((f) => {
    const t = teile(f);
    const imEf = mitEf ? efTeil(t) !== undefined : t.length === 2;
    return imEf && gleicherName(t.at(-1) ?? "", r.blockungsdatei);
  });
  const blockung = blockungsdatei ? await blockungLesen(blockungsdatei, r) : null;
  fortschritt(0, benannt.length);
  for (const [i, { datei: f, name }] of benannt.entries()) {
    const bytes = await einlesen(name, () => Promise.resolve(f), r.pruefen, fehler);
    fortschritt(i + 1, benannt.length);
    await zeichnenLassen();
    if (bytes) dateien.push({ name, bytes });
  }
  return {
    anzeigename: wurzel,
    efAnzeige: mitEf ? `${wurzel}/${efName}` : wurzel,
    dateien,
    fehler,
    blockung,
    schreibbar: false,
    schreiben: herunterladen,
  };
}

// Asks the teacher for the folder: the browser's folder dialog with write
// permission where there is one, otherwise the directory input. Null when the
// teacher cancels.
export async function ordnerWaehlen(
  herunterladen: Herunterladen,
  r: Ordnerregeln,
  w: Window = window,
  fortschritt: Fortschritt = () => undefined,
): Promise<Stufenordner | null> {
  if (hatOrdnerwahl(w)) {
    const waehler = (w as unknown as { showDirectoryPicker: OrdnerWaehler }).showDirectoryPicker;
    let griff: Ordnergriff;
    try {
      griff = await waehler.call(w, { mode: "readwrite", id: "kurslotse-stufe" });
    } catch (e) {
      if (e instanceof DOMException && e.name === "AbortError") return null;
      throw e;
    }
    let schreibbar = true;
    if (griff.queryPermission && (await griff.queryPermission({ mode: "readwrite" })) !== "granted") {
      schreibbar = (await griff.requestPermission?.({ mode: "readwrite" })) === "granted";
    }
    return ausOrdnergriff(griff, schreibbar, herunterladen, r, fortschritt);
  }
  const dateien = await new Promise<FileList | null>((fertig) => {
    const input = w.document.createElement("input");
    input.type = "file";
    input.webkitdirectory = true;
    input.multiple = true;
    input.style.display = "none";
    const ende = (f: FileList | null) => {
      input.remove();
      fertig(f);
    };
    input.addEventListener("change", () => ende(input.files));
    input.addEventListener("cancel", () => ende(null));
    w.document.body.appendChild(input);
    input.click();
  });
  if (!dateien || dateien.length === 0) return null;
  return ausDateiliste(dateien, herunterladen, r, fortschritt);
}
