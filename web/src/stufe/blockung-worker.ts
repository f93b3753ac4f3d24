// The blocking's Web Worker: the same C++ as "kurslotse-stufe --blockung" in
// a module of its own, with HiGHS for the mixed-integer parts. Both are
// compiled once and serve every run the page sends; the page ends the worker
// to stop a run (the search does not look up from its work to read messages).
import highsLaden from "highs";
import type { Blockungsmodul, Planstand } from "../bruecke-typen";
import type { BlockungsAuftrag, BlockungsMeldung, Datei } from "./blockung-nachrichten";

interface MipAuftrag {
  spalten: number;
  zeilen: number;
  kosten: Float64Array;
  unten: Float64Array;
  oben: Float64Array;
  zeilenUnten: Float64Array;
  zeilenOben: Float64Array;
  anfang: Int32Array;
  index: Int32Array;
  werte: Float64Array;
  ganz: Int32Array;
  sekunden: number;
  start: Float64Array | null;
}
interface MipErgebnis {
  loesung: Float64Array | null;
  schranke: number;
  optimal: boolean;
}

const ort = self as unknown as {
  postMessage(m: BlockungsMeldung): void;
  onmessage: ((e: MessageEvent<BlockungsAuftrag>) => void) | null;
  location: Location;
} & Record<string, unknown>;

function anlegen(fs: Blockungsmodul["FS"], pfad: string): void {
  let bisher = "";
  for (const teil of pfad.split("/").filter((t) => t.length > 0)) {
    bisher += `/${teil}`;
    if (!fs.analyzePath(bisher).exists) fs.mkdir(bisher);
  }
}

function dateienIn(fs: Blockungsmodul["FS"], ordner: string): Datei[] {
  if (!fs.analyzePath(ordner).exists) return [];
  return fs
    .readdir(ordner)
    .filter((n) => n !== "." && n !== "..")
    .sort()
    .map((name) => ({ name, bytes: fs.readFile(`${ordner}/${name}`) }));
}

function leeren(fs: Blockungsmodul["FS"], pfad: string): void {
  if (!fs.analyzePath(pfad).exists) return;
  for (const n of fs.readdir(pfad)) {
    if (n === "." || n === "..") continue;
    const p = `${pfad}/${n}`;
    if (fs.isDir(fs.stat(p).mode)) {
      leeren(fs, p);
      fs.rmdir(p);
    } else fs.unlink(p);
  }
}

const neben = (datei: string) => new URL(datei, ort.location.href).href;
type Highs = Awaited<ReturnType<typeof highsLaden>>;
let modulVersprechen: Promise<Blockungsmodul> | null = null;
let highsVersprechen: Promise<Highs> | null = null;
function modulLaden(): Promise<Blockungsmodul> {
  modulVersprechen ??= import(/* webpackIgnore: true */ neben("./kurslotse-blockung.mjs")).then((m) =>
    (m.default as (o: object) => Promise<Blockungsmodul>)({}),
  );
  return modulVersprechen;
}
// HiGHS only for a run that solves: writing out a kept plan does without it.
function highsHolen(): Promise<Highs> {
  highsVersprechen ??= highsLaden({ locateFile: (f: string) => neben(f) });
  return highsVersprechen;
}

// What the exact solver did in the current run, for the page's tests: its model status per run.
let mipStatus: number[] = [];

function highsAnbinden(modul: Blockungsmodul, highs: Highs): void {
  ort.klMip = (m: MipAuftrag): MipErgebnis => {
    const modell = highs.createModel({
      numCols: m.spalten,
      numRows: m.zeilen,
      colCost: m.kosten,
      colLower: m.unten,
      colUpper: m.oben,
      rowLower: m.zeilenUnten,
      rowUpper: m.zeilenOben,
      matrix: { format: "csr", numRows: m.zeilen, numCols: m.spalten, starts: m.anfang, indices: m.index, values: m.werte },
      integrality: m.ganz,
    });
    try {
      modell.options.set({ output_flag: false, time_limit: m.sekunden });
      if (m.start) modell.setSolution({ colValue: m.start });
      let schranke = -Infinity;
      const typ = highs.constants.callbackType;
      // HiGHS's own limit leaves its first relaxations unchecked: the wall clock decides as well.
      const ende = performance.now() + m.sekunden * 1000;
      modell.run({
        [typ.mipInterrupt](e) {
          if (performance.now() > ende) e.interrupt();
        },
        [typ.mipImprovingSolution](e) {
          schranke = e.data.mip_dual_bound ?? schranke;
          modul.mipZwischenstand(e.data.mip_solution ?? null, schranke);
        },
      });
      const status = modell.getModelStatus();
      mipStatus.push(status);
      const optimal = status === highs.constants.modelStatus.optimal;
      const zulaessig = modell.info.get("primal_solution_status") === highs.constants.solutionStatus.feasible;
      const bound = Number(modell.info.get("mip_dual_bound"));
      return {
        loesung: zulaessig ? modell.getSolution().colValue : null,
        schranke: Number.isFinite(bound) ? bound : schranke,
        optimal,
      };
    } finally {
      modell.dispose();
    }
  };
}

// The year group and the outputs of the run before are gone before a run: a
// year group opened since, or a half-year with other courses, leaves nothing behind.
const geschrieben = new Set<string>();

async function laufen(a: BlockungsAuftrag): Promise<void> {
  const modul = await modulLaden();
  if (a.stand === null) highsAnbinden(modul, await highsHolen());
  ort.klBlockungMeldung = (json: string, text: string, stand: Planstand | null) =>
    ort.postMessage({ art: "fortschritt", json, text, stand });
  mipStatus = [];
  const fs = modul.FS;
  for (const ordner of geschrieben) leeren(fs, ordner);
  geschrieben.clear();
  leeren(fs, "/aus");
  for (const d of a.dateien) {
    const ordner = d.pfad.slice(0, d.pfad.lastIndexOf("/"));
    anlegen(fs, ordner);
    geschrieben.add(ordner);
    fs.writeFile(d.pfad, d.bytes);
  }
  const args = [...a.args];
  if (a.einstellungen || a.fest.length > 0 || Object.keys(a.werte).length > 0) {
    const e = modul.einstellungenMitFest(a.einstellungen?.text ?? "{}", a.werte, a.fest);
    if (e.fehler) {
      ort.postMessage({ art: "abbruch", fehler: e.fehler });
      return;
    }
    const pfad = a.einstellungen?.pfad ?? "/einstellungen/Blockung.json";
    anlegen(fs, pfad.slice(0, pfad.lastIndexOf("/")));
    geschrieben.add(pfad.slice(0, pfad.lastIndexOf("/")));
    fs.writeFile(pfad, new TextEncoder().encode(e.text));
    args.unshift("--einstellungen", pfad);
  }
  const r = modul.blocken(args, a.stand);
  ort.postMessage({
    art: "fertig",
    status: r.status,
    aus: r.aus,
    fehler: r.fehler,
    text: r.text,
    kurslisten: r.kurslisten as Extract<BlockungsMeldung, { art: "fertig" }>["kurslisten"],
    csv: dateienIn(fs, "/aus/kurslisten").filter((d) => d.name.endsWith(".csv")),
    kurs42: dateienIn(fs, "/aus/kurs42"),
    mipStatus,
  });
}

ort.onmessage = (e) => {
  laufen(e.data).catch((f: unknown) => ort.postMessage({ art: "abbruch", fehler: String(f) }));
};
