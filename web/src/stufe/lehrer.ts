// Teacher mode on the web page: choosing the year-group directory, carrying
// the files a scan saves back into its folder "EF", and the year-group
// evaluation with its downloads. The planner itself (start modes, chooser,
// stepping, scan) runs in the C++ code on the copy in the module's memory;
// this file only moves bytes between that copy and the teacher's folder.
import { zipSync } from "fflate";
import type {
  EmFS,
  Lehrertexte,
  Programmausgabe,
  Schuelertabelle,
  Stufenauswertung,
  StufenJson,
} from "../bruecke-typen";
import { auswertungZeigen } from "./auswertung";
import { abbild, efPfad, geschrieben, inMemfs, type Abbild } from "./memfs";
import { ordnerWaehlen, StufenordnerFehler, type Fortschritt, type Ordnerregeln, type Stufenordner } from "./verzeichnis";



export interface Lehrerdienste {
  fs: EmFS;
  // The directory in the module's memory that stands for the teacher's folder.
  wurzel: string;
  // The planner takes `wurzel` as its year-group directory (as if started
  // there); `scanZiel` names where its scans really go, for the scan panel.
  stufeWaehlen(wurzel: string, scanZiel: string): void;
  // kurslotse-stufe with these arguments on the date given.
  programm(args: string[], heute: Date): Programmausgabe;
  // The evaluation of the directory on the date given, in one run.
  auswertung(wurzel: string, heute: Date): Stufenauswertung;
  // What the logic reads of the folder, and its words for a folder it cannot take.
  regeln: Ordnerregeln;
  // The names the tool gives the downloads.
  texte: Pick<Lehrertexte, "csvName" | "zipName">;
  // The selection sheets of all valid students as PDF files (name, bytes),
  // each one reported as it is done.
  zettel(wurzel: string, jetzt: Date, fortschritt: Fortschritt): Promise<{ name: string; bytes: Uint8Array }[]>;
  // Long work under way: what, how far of how much (gesamt null: not known yet).
  fortschritt(was: string, fertig: number, gesamt: number | null): void;
  // False when the browser did not take the file (its save dialog cancelled, the write failed).
  herunterladen(name: string, bytes: Uint8Array, typ: string): Promise<boolean>;
  // A scan's file did not reach the teacher's folder and the copy holds again
  // what the folder holds: the planner drops the student it stood for (the
  // windows brought up to date). German: what became of the scan.
  nichtAngekommen(name: string): string;
  meldung(text: string): void;
  jetzt(): Date;
}

// Where a scan's file goes, in the teacher's words: their folder EF, or the
// browser's downloads where the page may only read that folder.
export function Scanziel(ordner: Stufenordner): string {
  return ordner.schreibbar ? ordner.efAnzeige : `Downloads des Browsers („${ordner.efAnzeige}“ ist nur lesbar)`;
}

export class Lehrerseite {
  ordner: Stufenordner | null = null;
  // For the page's tests: the last evaluation and every file carried back so far.
  letzteAuswertung: { json: StufenJson; tabelle: Schuelertabelle; fehler: string } | null = null;
  zuletztGeschrieben: string[] = [];
  private stand: Abbild = new Map();
  // The bytes of each file as the teacher's folder holds it (read or written by the page).
  private imOrdner = new Map<string, Uint8Array>();
  private kette: Promise<void> = Promise.resolve();

  constructor(private readonly d: Lehrerdienste) {}

  // Takes a chosen folder: copies it into the module's memory and lets the planner start in it.
  uebernehmen(ordner: Stufenordner): void {
    inMemfs(this.d.fs, this.d.wurzel, this.d.regeln.ordner, ordner);
    this.ordner = ordner;
    this.imOrdner = new Map(ordner.dateien.map((d) => [d.name, d.bytes]));
    this.stand = abbild(this.d.fs, efPfad(this.d.wurzel, this.d.regeln.ordner));
    this.d.stufeWaehlen(this.d.wurzel, Scanziel(ordner));
  }

  // "Stufenverzeichnis öffnen". False when the teacher cancelled or the folder is unusable.
  async oeffnen(): Promise<boolean> {
    let ordner: Stufenordner | null;
    try {
      ordner = await ordnerWaehlen(
        (name, bytes) => this.d.herunterladen(name, bytes, "application/octet-stream"),
        this.d.regeln,
        window,
        (fertig, gesamt) => this.d.fortschritt("Dateien gelesen", fertig, gesamt),
      );
    } catch (e) {
      this.d.meldung(
        e instanceof StufenordnerFehler ? e.message : `Das Stufenverzeichnis kann nicht gelesen werden: ${String(e)}`,
      );
      return false;
    }
    if (!ordner) return false;
    this.uebernehmen(ordner);
    // Files that could not be read are named; the rest of the year group is there.
    if (ordner.fehler.length > 0) this.d.meldung(ordner.fehler.join("\n"));
    return true;
  }

  // After every event of the planner: the files the logic wrote into "EF" (a
  // scan's automatic save) go to the teacher's folder, each as a whole file,
  // one after the other in the order they were written. A file that does not
  // get there is taken back out of the copy, so that the planner offers no
  // student whose file the teacher does not have.
  abgleichen(): Promise<string[]> {
    if (!this.ordner) return Promise.resolve([]);
    const ordner = this.ordner;
    const ef = efPfad(this.d.wurzel, this.d.regeln.ordner);
    const neu = geschrieben(this.d.fs, ef, this.stand);
    this.stand = abbild(this.d.fs, ef);
    if (neu.length === 0) return Promise.resolve([]);
    const geschriebenAls = new Map(neu.map((d) => [d.name, this.stand.get(d.name)]));
    const fertig = this.kette.then(async () => {
      const namen: string[] = [];
      for (const datei of neu) {
        let grund: string;
        try {
          if (await ordner.schreiben(datei.name, datei.bytes)) {
            namen.push(datei.name);
            this.zuletztGeschrieben.push(datei.name);
            this.imOrdner.set(datei.name, datei.bytes);
            continue;
          }
          grund = `Die Datei "${datei.name}" wurde nicht heruntergeladen.`;
        } catch (e) {
          grund = `Die Datei "${datei.name}" konnte nicht im Ordner ${ordner.efAnzeige} gespeichert werden: ${String(e)}`;
        }
        const folge = this.zuruecknehmen(ef, datei.name, geschriebenAls.get(datei.name));
        this.d.meldung(folge ? `${grund} ${folge}` : grund);
      }
      return namen;
    });
    this.kette = fertig.then(() => undefined);
    return fertig;
  }

  // Sets the copy's file back to the folder's (or removes it), unless the
  // logic has written it again meanwhile: that write is still on its way.
  private zuruecknehmen(ef: string, name: string, knoten: number | undefined): string {
    const pfad = `${ef}/${name}`;
    if (abbild(this.d.fs, ef).get(name) !== knoten) return "";
    const alt = this.imOrdner.get(name);
    if (alt) {
      this.d.fs.writeFile(pfad, alt);
      this.stand.set(name, this.d.fs.stat(pfad).ino);
    } else {
      this.d.fs.unlink(pfad);
      this.stand.delete(name);
    }
    return this.d.nichtAngekommen(name);
  }

  private ausfuehren(args: string[]): Programmausgabe {
    return this.d.programm([...args, this.d.wurzel], this.d.jetzt());
  }

  // The evaluation, shown in `ziel`; the program's messages when it evaluated nothing.
  auswerten(ziel: HTMLElement): { json: StufenJson; tabelle: Schuelertabelle; fehler: string } {
    const a = this.d.auswertung(this.d.wurzel, this.d.jetzt());
    if (!a.bericht) throw new Error(a.fehler);
    const json = JSON.parse(a.bericht.json) as StufenJson;
    auswertungZeigen(ziel, json, a.bericht.schueler, a.bericht.zeilen);
    this.letzteAuswertung = { json, tabelle: a.bericht.schueler, fehler: a.fehler };
    return this.letzteAuswertung;
  }

  csvHerunterladen(): void {
    // With the byte-order mark, as "kurslotse-stufe --csv-bom" writes it: a
    // spreadsheet opened by double-click then reads the umlauts right.
    void this.d.herunterladen(this.d.texte.csvName, this.ausfuehren(["--csv-bom"]).aus, "text/csv;charset=utf-8");
  }

  async zettelZip(): Promise<number> {
    this.d.fortschritt("Wahlzettel", 0, null);
    const zettel = await this.d.zettel(this.d.wurzel, this.d.jetzt(), (fertig, gesamt) =>
      this.d.fortschritt("Wahlzettel", fertig, gesamt),
    );
    if (zettel.length === 0) {
      this.d.meldung("Es gibt keine gültige Laufbahn, für die ein Wahlzettel gedruckt werden kann.");
      return 0;
    }
    const inhalt: Record<string, Uint8Array> = {};
    for (const z of zettel) inhalt[z.name] = z.bytes;
    void this.d.herunterladen(this.d.texte.zipName, zipSync(inhalt, { level: 6 }), "application/zip");
    return zettel.length;
  }
}
