// The blocking's Web Worker: the same C++ as "kurslotse-stufe --blockung" in
// a module of its own, with HiGHS for the mixed-integer parts. One run per
// worker; the page ends the worker to stop and keeps the last plan it was sent.
import highsLaden from "highs";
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

interface BlockungsModul {
  FS: {
    mkdir(pfad: string): void;
    writeFile(pfad: string, daten: Uint8Array | string): void;
    readFile(pfad: string): Uint8Array;
    readdir(pfad: string): string[];
    analyzePath(pfad: string): { exists: boolean };
  };
  blocken(args: string[]): { status: number; aus: string; fehler: string; text: string; kurslisten: unknown };
  mipZwischenstand(loesung: Float64Array | null, schranke: number): void;
  einstellungenMitFest(
    basis: string,
    ziel: number,
    fest: { kurs: string; schiene: number }[],
  ): { text: string; fehler: string };
}

const ort = self as unknown as {
  postMessage(m: BlockungsMeldung): void;
  onmessage: ((e: MessageEvent<BlockungsAuftrag>) => void) | null;
  location: Location;
} & Record<string, unknown>;

function anlegen(fs: BlockungsModul["FS"], pfad: string): void {
  let bisher = "";
  for (const teil of pfad.split("/").filter((t) => t.length > 0)) {
    bisher += `/${teil}`;
    if (!fs.analyzePath(bisher).exists) fs.mkdir(bisher);
  }
}

function dateienIn(fs: BlockungsModul["FS"], ordner: string): Datei[] {
  if (!fs.analyzePath(ordner).exists) return [];
  return fs
    .readdir(ordner)
    .filter((n) => n !== "." && n !== "..")
    .sort()
    .map((name) => ({ name, bytes: fs.readFile(`${ordner}/${name}`) }));
}

async function laufen(a: BlockungsAuftrag): Promise<void> {
  const neben = (datei: string) => new URL(datei, ort.location.href).href;
  const fabrik = (await import(/* webpackIgnore: true */ neben("./kurslotse-blockung.mjs"))).default as (
    o: object,
  ) => Promise<BlockungsModul>;
  const [modul, highs] = await Promise.all([fabrik({}), highsLaden({ locateFile: (f: string) => neben(f) })]);

  ort.klBlockungMeldung = (json: string, text: string) => ort.postMessage({ art: "fortschritt", json, text });
  // What the exact solver did, for the page's tests: its model status per run.
  const mipStatus: number[] = [];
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

  const fs = modul.FS;
  for (const d of a.dateien) {
    anlegen(fs, d.pfad.slice(0, d.pfad.lastIndexOf("/")));
    fs.writeFile(d.pfad, d.bytes);
  }
  const args = [...a.args];
  if (a.einstellungen || a.fest.length > 0 || a.ziel >= 0) {
    const e = modul.einstellungenMitFest(a.einstellungen?.text ?? "{}", a.ziel, a.fest);
    if (e.fehler) {
      ort.postMessage({ art: "abbruch", fehler: e.fehler });
      return;
    }
    const pfad = a.einstellungen?.pfad ?? "/einstellungen/Blockung.json";
    anlegen(fs, pfad.slice(0, pfad.lastIndexOf("/")));
    fs.writeFile(pfad, e.text);
    args.unshift("--einstellungen", pfad);
  }
  const r = modul.blocken(args);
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
