// The page's view of the planner's logic (the wasm module): types of what the
// bridge hands over and the one place that loads it.
import type { Stufenmodul } from "./stufe/lehrerleiste";

export interface Farbe {
  r: number;
  g: number;
  b: number;
  system: number;
}

export interface Steuer {
  text: string;
  eintraege: string[];
  index: number;
  markiert: boolean;
  hinweis: string;
  sichtbar: boolean;
  aktiv: boolean;
  breite: number;
  farbe: Farbe | null;
  schriftfarbe: Farbe | null;
  eintragHinweise: string[];
}

export type SteuerArt =
  | "Label"
  | "Knopf"
  | "Auswahl"
  | "Kasten"
  | "Feld"
  | "Memo"
  | "Liste"
  | "Tafel"
  | "Bild"
  | "Zeichenflaeche";

export interface Schrift {
  familie: string;
  pixel: number;
  fett: boolean;
}

export interface SteuerBeschreibung {
  name: string;
  art: SteuerArt;
  eltern: string;
  x: number;
  y: number;
  breite: number;
  hoehe: number;
  schrift: Schrift;
  farbe: Farbe | null;
  schriftfarbe: Farbe | null;
  text: string;
  hinweis: string;
  sichtbar: boolean;
  aktiv: boolean;
  markiert: boolean;
  eintraege: string[];
  nurLesen: boolean;
  editierbar: boolean;
  fokus: "Tab" | "Klick" | "Keiner";
  rahmen: boolean;
  rollbalken: "Bedarf" | "Immer" | "Keine";
  umbruch: boolean;
  bild: string;
  ressource: string;
  tabFolge: number;
  // Place in the small-screen layout: card ("" = not shown there), line, column (0 = in the line's flow).
  klein: { gruppe: string; zeile: number; spalte: number };
}

export interface FensterBeschreibung {
  name: string;
  titel: string;
  breite: number;
  hoehe: number;
  schrift: Schrift;
  farbe: Farbe | null;
  modal: boolean;
  steuer: SteuerBeschreibung[];
  // The cards of the small-screen layout, top to bottom.
  gruppen: string[];
}

export interface Aufruf {
  art: "schrift" | "text" | "hintergrund" | "stift" | "linie" | "rechteck" | "bild";
  [k: string]: unknown;
}

export interface Aufzeichnung {
  breite: number;
  hoehe: number;
  aufrufe: Aufruf[];
}

export interface Meldung {
  titel: string;
  text: string;
}

export interface Antwort {
  ok: boolean;
  meldungen: Meldung[];
  fokus: [string, string] | null;
  // "oeffnen": the logic asked for the open dialog and got no file yet.
  dialog: string;
  // A question the logic asked and took as "Nein"; on "Ja" the page sends the event again.
  frage: Rueckfrage | null;
}

// A question the page asks before it sends an event. "ja" sends it, "nein"
// drops it; "zuerst" (where not empty, the default) sends the click on
// zuerstSteuer first and the event only if no unsaved work is left then.
export interface Rueckfrage {
  titel: string;
  text: string;
  ja: string;
  nein: string;
  zuerst: string;
  zuerstFenster: string;
  zuerstSteuer: string;
}

export interface Fensterplatz {
  links: number;
  oben: number;
  breite: number;
  hoehe: number;
}

export type Messen = (familie: string, punkt: number, fett: boolean, text: string) => number;

// The grade table as a form (the logic's NotenformularBilden).
export interface Textlauf {
  text: string;
  farbe: Farbe;
  grund: Farbe | null;
  fett: boolean;
}
export interface FormularZelle {
  genommen: boolean;
  note: number;
  farbe: Farbe;
  marke: boolean;
}
export interface FormularZeile {
  fach: string;
  art: string;
  gruppe: Farbe;
  pruefung: boolean;
  schnitt: string;
  zellen: FormularZelle[];
}
export interface Notenformular {
  kopf: string;
  fachKopf: string;
  spalten: string[];
  schnittKopf: string;
  punkte: { punkte: number; steuer: string; text: string }[];
  eingabe: boolean;
  zeilen: FormularZeile[];
  text: Textlauf[][];
}

export interface Kurslotse {
  ereignis(fenster: string, steuer: string, art: string, wert: string): Antwort;
  ansicht(fenster: string, nurGeaendert: boolean): Record<string, Steuer>;
  beschreibung(fenster: string): FensterBeschreibung | null;
  fensternamen(): string[];
  fenstertitel(fenster: string): string;
  sichtbar(fenster: string): boolean;
  geschlossen(fenster: string): void;
  stimmigkeit(): string[];
  rueckfrage(fenster: string, steuer: string, art: string): Rueckfrage | null;
  fensterplatz(fenster: string): Fensterplatz | null;
  geaendert(): boolean;
  // Per message of the guidance's list, the main-window controls it concerns.
  wahlhilfeOrte(): string[][];
  antwortGeben(ja: boolean): void;
  bildschirm(): { breite: number; hoehe: number };
  // scanZiel: where scanned files go, as the teacher knows it (shown in the scan panel).
  stufeWaehlen(verzeichnis: string, scanZiel: string): Antwort;
  dateiGeben(name: string, bytes: Uint8Array): void;
  dateiNehmen(): { name: string; bytes: Uint8Array } | null;
  // Whether the bytes of the file dateiNehmen gave reached a file or the download (else the work stays unsaved).
  dateiAbgelegt(angekommen: boolean): void;
  zettel(tag: number, monat: number, jahr: number, stunde: number, minute: number): Aufzeichnung;
  zettelBereit(): boolean;
  zettelName(): string;
  notentabelle(breite: number, hoehe: number, messen: Messen): Aufzeichnung;
  notenformular(): Notenformular;
  satz(): Uint8Array;
  neuberechnungMessen(runden: number): number;
}

export interface Modul extends Stufenmodul {
  Kurslotse: new (tag: number, monat: number, jahr: number) => Kurslotse;
}

export let modul: Modul | null = null;

// Small settings of the logic (the scanner's keyboard layout) kept in this
// browser; a storage the browser refuses (private mode, blocked) keeps nothing.
const einstellungen = {
  lesen(schluessel: string): string | null {
    try {
      return window.localStorage.getItem(`kurslotse.${schluessel}`);
    } catch {
      return null;
    }
  },
  schreiben(schluessel: string, wert: string): void {
    try {
      window.localStorage.setItem(`kurslotse.${schluessel}`, wert);
    } catch {
      // nothing kept
    }
  },
};

export async function Laden(heute: Date): Promise<Kurslotse> {
  (globalThis as unknown as { kurslotseEinstellungen: typeof einstellungen }).kurslotseEinstellungen = einstellungen;
  // The module and its wasm file lie beside the page; nothing comes from elsewhere.
  const url = new URL("./kurslotse.mjs", document.baseURI).href;
  const fabrik = (await import(/* webpackIgnore: true */ url)).default as (o: object) => Promise<Modul>;
  modul = await fabrik({
    locateFile: (datei: string) => new URL(datei, document.baseURI).href,
  });
  return new modul.Kurslotse(heute.getDate(), heute.getMonth() + 1, heute.getFullYear());
}
