// What the planner's logic (the wasm module) hands the page, as the page may
// rely on it: the one place for the bridge's types. web/bruecke.cpp and
// web/stufe_bruecke.cpp bind these names (checked by web/pruefen/bindungen.mjs).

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
  zugang: Zugang;
}

// What assistive technology is told about a control (derived in the C++).
export interface Zugang {
  name: string;
  beschreibung: string;
  beschriftung: string[];
  zeile: number;
  spalte: number;
  meldet: boolean;
}

export interface ZugangsTabelle {
  name: string;
  spalten: string[];
  zeilen: string[];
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
  tabelle: ZugangsTabelle;
}

// The grade table in words (beside the drawing).
export interface NotenZelleInWorten {
  name: string;
  note: string;
  belegt: boolean;
  marke: boolean;
  wertung: string;
  x: number;
  y: number;
}
export interface NotenInWorten {
  ueberschrift: string;
  spalten: string[];
  zeilen: { fach: string; art: string; schnitt: string; zellen: NotenZelleInWorten[] }[];
  text: string[];
}

// One call of the recording drawing surface (web/aufzeichnung.h), by its kind.
// Text places the upper-left corner of its cell; the pen's width is in pixels.
export interface Strecke {
  x1: number;
  y1: number;
  x2: number;
  y2: number;
}
export type Aufruf =
  | { art: "schrift"; name: string; punkt: number; fett: boolean; farbe: Farbe }
  | { art: "text"; x: number; y: number; text: string }
  | { art: "hintergrund"; farbe: Farbe; deckend: boolean }
  | { art: "stift"; farbe: Farbe; breite: number }
  | ({ art: "linie" } & Strecke)
  | ({ art: "rechteck"; farbe: Farbe } & Strecke)
  | ({ art: "bild"; name: string } & Strecke);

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
  // As the table in words names the cell ("Englisch, Q1.1").
  name: string;
  genommen: boolean;
  note: number;
  farbe: Farbe;
  marke: boolean;
  // "gewertet", "nicht gewertet"; empty before an evaluation.
  wertung: string;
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
  // The main window and its "Öffnen" (what a picked or dropped file is opened with).
  rollen(): { haupt: string; oeffnen: string };
  fensternamen(): string[];
  fenstertitel(fenster: string): string;
  sichtbar(fenster: string): boolean;
  geschlossen(fenster: string): void;
  stimmigkeit(): string[];
  rueckfrage(fenster: string, steuer: string, art: string): Rueckfrage | null;
  fensterplatz(fenster: string): Fensterplatz | null;
  geaendert(): boolean;
  hinweiseNachziehen(): boolean;
  // Per message of the guidance's list, the main-window controls it concerns.
  wahlhilfeOrte(): string[][];
  antwortGeben(ja: boolean): void;
  bildschirm(): { breite: number; hoehe: number };
  // scanZiel: where scanned files go, as the teacher knows it (shown in the scan panel).
  stufeWaehlen(verzeichnis: string, scanZiel: string): Antwort;
  // A scan's file did not reach the teacher's folder (the copy is set back): what became of the scan.
  scanNichtAngekommen(datei: string): string;
  dateiGeben(name: string, bytes: Uint8Array): void;
  dateiNehmen(): { name: string; bytes: Uint8Array } | null;
  // Whether the bytes of the file dateiNehmen gave reached a file or the download (else the work stays unsaved).
  dateiAbgelegt(angekommen: boolean): void;
  zettel(tag: number, monat: number, jahr: number, stunde: number, minute: number): Aufzeichnung;
  zettelBereit(): boolean;
  zettelName(): string;
  notentabelle(breite: number, hoehe: number, messen: Messen): Aufzeichnung;
  notenformular(): Notenformular;
  notentext(breite: number, hoehe: number): NotenInWorten;
  satz(): Uint8Array;
  neuberechnungMessen(runden: number): number;
}

// The year group (web/stufe_bruecke.cpp).

// What the evaluation returns: the bytes the program prints and its exit status.
export interface Programmausgabe {
  status: number;
  aus: Uint8Array;
  fehler: string;
}

// Lines of the program's text report for the figures of its JSON report.
export interface Berichtszeilen {
  // "Stand 05.03.2026", as the text report's first line has it.
  stand: string;
  schuelerliste: string;
  nichtAusgewertet: string;
  dateien: string;
  zusatzkurse: string;
  // The statistics' headings by the JSON field they head, and the word for an empty list.
  titel: Record<string, string>;
  keine: string;
  // The six half-years' names, as the reports key the course demand.
  halbjahre: string[];
  // The sections' and the tables' headings.
  koepfe: {
    schueler: string;
    statistik: string;
    nachfrage: string;
    fach: string;
    anzahl: string;
    lkA: string;
    lkB: string;
    abi3: string;
    abi4: string;
    art: string;
    zeitpunkt: string;
  };
  // The two charts: each one's name, the title it shows on pointing, the matrix's corner.
  diagramme: DiagrammTexte;
}
export interface DiagrammTexte {
  nachfrage: string;
  nachfrageTitel: string;
  lkPaare: string;
  lkPaareTitel: string;
  lkPaareEcke: string;
}

// The teachers' bar as the tool names it: the evaluation window's title, each
// button's caption and hint by control name, the names of the two downloads.
export type Lehrerknopfname =
  | "StufeOeffnenBut"
  | "StufenauswertungBut"
  | "StufeCsvBut"
  | "StufePdfZipBut"
  | "StufeBlockungBut"
  | "StufeDruckenBut";
export interface Lehrertexte {
  fenster: string;
  knoepfe: Record<Lehrerknopfname, { text: string; hinweis: string }>;
  csvName: string;
  zipName: string;
}

// The student table: the CSV report's cells under their headings, and what each column holds.
export type Spalteninhalt = "text" | "zahl" | "code" | "fehler" | "meldungen" | "vorschlag";
export interface Schuelertabelle {
  spalten: { titel: string; inhalt: Spalteninhalt }[];
  zeilen: string[][];
  // Between the messages in a cell of "meldungen".
  trenner: string;
}

// One run of the evaluation: the program's exit status and messages, and what
// it evaluated (null when the run evaluated nothing).
export interface Stufenauswertung {
  status: number;
  fehler: string;
  bericht: { json: string; schueler: Schuelertabelle; zeilen: Berichtszeilen } | null;
}

export interface FachZahl {
  Fach: string;
  Anzahl: number;
}
export interface Belegung {
  Fach: string;
  Halbjahre: Record<string, number>;
}
export interface Abiturfach {
  Fach: string;
  LKA: number;
  LKB: number;
}
export interface LKPaar {
  LKA: string;
  LKB: string;
  Anzahl: number;
}
export interface StufenJson {
  Stichtag: string;
  Verzeichnis: string;
  Schuelerliste: boolean;
  NamenslisteZahl: number;
  NichtAusgewertet: number;
  Schueler: { Datei: string; geladen: boolean; gueltig: boolean; Fehler: string | null }[];
  Statistik: {
    Dateien: number;
    NichtLesbar: number;
    Gueltig: number;
    Ungueltig: number;
    Belegung: Belegung[];
    SchriftlichEF: FachZahl[];
    Abiturfaecher: (Abiturfach & { Abi3: number; Abi4: number })[];
    LKPaare: LKPaar[];
    ProjektkursErstwahl: FachZahl[];
    ProjektkursAlternativ: FachZahl[];
    Zusatzkurse: FachZahl[];
    ZusatzkursAnzahl: number[];
    VertiefungEF: FachZahl[];
    VertiefungQ22: FachZahl[];
    Abwahlen: { Art: string; Zeitpunkt: string; Fach: string; Anzahl: number }[];
  };
}

// The part of emscripten's FS object the page uses.
export interface EmFS {
  mkdir(pfad: string): void;
  writeFile(pfad: string, daten: Uint8Array): void;
  readFile(pfad: string): Uint8Array;
  readdir(pfad: string): string[];
  stat(pfad: string): { ino: number; mode: number; size: number };
  isFile(mode: number): boolean;
  isDir(mode: number): boolean;
  unlink(pfad: string): void;
  rmdir(pfad: string): void;
  analyzePath(pfad: string): { exists: boolean };
}

// The planner's module as every page loads it (web/bruecke.cpp, datei_bruecke.cpp).
export interface Modul {
  FS: EmFS;
  Kurslotse: new (tag: number, monat: number, jahr: number) => Kurslotse;
  // "" when a file of that name and size may be read into memory, else the German refusal.
  dateiPruefen(name: string, groesse: number): string;
}

// The teachers' page's module: the planner's and the year group's (web/stufe_bruecke.cpp).
export interface Stufenmodul extends Modul {
  stufeProgramm(args: string[], tag: number, monat: number, jahr: number): Programmausgabe;
  // The evaluation the page shows, in one run.
  stufeAuswertung(verzeichnis: string, tag: number, monat: number, jahr: number): Stufenauswertung;
  // The year level's folder and its student list, as the logic looks for them;
  // the blocking's settings file beside the student files and its largest size.
  stufenregeln(): { ordner: string; namensliste: string; blockungsdatei: string; blockungsdateiHoechstens: number };
  // The blocking's settings form, and a settings file as the form shows it
  // (`text`: at most the allowed start of the file, `groesse`: its size).
  blockungsformular(): Blockungsformular;
  blockungseinstellungen(text: string, groesse: number): Blockungseinstellungen;
  // The captions, hints and download names of the teachers' bar.
  lehrertexte(): Lehrertexte;
  // Whether the logic reads a file of that name as a student file.
  istSchuelerdatei(name: string): boolean;
  // The German messages for a folder without the year level's folder, and for one without files.
  ohneStufenordner(gewaehlt: string): string;
  leererOrdner(): string;
  stufeZettel(
    verzeichnis: string,
    tag: number,
    monat: number,
    jahr: number,
    stunde: number,
    minute: number,
  ): Programmausgabe & { zettel: { name: string; aufzeichnung: Aufzeichnung }[] };
}

// The blocking's settings form as the program has its numbers (web/stufe_bruecke.cpp).
// A number goes to the program by its option, or else ("" option) into the settings by its key.
export interface Blockungsformular {
  halbjahr: { id: string; beschriftung: string; option: string; werte: string[]; vorgabe: string };
  zahlen: {
    id: string;
    beschriftung: string;
    option: string;
    schluessel: string;
    vorgabe: number;
    min: number;
    max: number;
  }[];
  datei: { id: string; beschriftung: string };
  // The number that is the program's time limit, by its control.
  zeit: string;
}
// A settings file read: the German reason it cannot be used ("" when it can),
// else its values by the form's control.
export interface Blockungseinstellungen {
  fehler: string;
  werte: Record<string, string | number>;
}

// A plan as the solver reported it on its way, kept by the page: the band of
// each course, the course of each student's choice (indices as the program
// reads the same year group), and the bounds and times so far.
export interface Planstand {
  schiene: number[];
  belegung: number[][];
  kollisionsSchranke: number;
  streuungsSchranke: number;
  sekunden: number;
  ersterKollisionsfrei: number;
}

// The blocking's module in its worker (web/blockung_bruecke.cpp, highs_mip.cpp).
export interface Blockungsmodul {
  FS: EmFS;
  // kurslotse-stufe's run on its arguments; with `stand` that plan written out without solving.
  blocken(
    args: string[],
    stand: Planstand | null,
  ): { status: number; aus: string; fehler: string; text: string; kurslisten: unknown };
  // HiGHS's report of a better solution (column values, may be null) and its bound.
  mipZwischenstand(loesung: Float64Array | null, schranke: number): void;
  // The settings with the form's numbers by their key and the pinned courses:
  // the file to write, or the German reason.
  einstellungenMitFest(
    basis: string,
    werte: Record<string, number>,
    fest: { kurs: string; schiene: number }[],
  ): { text: string; fehler: string };
}
