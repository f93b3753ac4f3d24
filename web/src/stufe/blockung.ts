// The course blocking on the teachers' page: the settings form, the band
// matrix (courses per band with their sizes, a colour per subject), the
// solver's progress and the collisions, pinning a course to a band (drag and
// drop, or the course's band choice by keyboard) and the downloads. The solver
// is "kurslotse-stufe --blockung" itself, compiled into a worker; every text of
// the result is the program's own (its JSON and its text output).
import { zipSync } from "fflate";
import type { Blockungseinstellungen, Blockungsformular, EmFS } from "../bruecke-typen";
import type { BlockungsAuftrag, BlockungsMeldung, Datei, Planstand } from "./blockung-nachrichten";

// The program's JSON of a plan, as far as the page shows it.
export interface BlockungsJson {
  halbjahr: string;
  schienen: number;
  fehler: string | null;
  planGefunden: boolean;
  kollisionen: number | null;
  streuung: number | null;
  kollisionsSchranke: number;
  streuungsSchranke: number;
  zeitErsterKollisionsfrei: number | null;
  zeitGesamt: number;
  // schiene: the first band; schienen: every band (two for a course over two bands).
  kurse: { name: string; fach: string; kursart: string; schiene: number | null; schienen: number[]; groesse: number }[];
  kollisionsliste: { schueler: string; schiene: number; kurse: string[] }[];
}

type Fertig = Extract<BlockungsMeldung, { art: "fertig" }>;

export interface Blockungsdienste {
  fs: EmFS;
  // The year-group directory in the teachers' module's memory.
  wurzel: string;
  herunterladen(name: string, bytes: Uint8Array, typ: string): Promise<boolean>;
  meldung(text: string): void;
  // The settings form as the program has it, and a settings file read as the form shows it.
  formular: Blockungsformular;
  einstellungenLesen(text: string, groesse: number): Blockungseinstellungen;
  // The most of a settings file that is read.
  dateiHoechstens: number;
}

// A settings file's start, as far as it is read, and its size.
export interface Einstellungsdatei {
  text: string;
  groesse: number;
}

function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  eigenschaften: Partial<HTMLElementTagNameMap[K]> = {},
): HTMLElementTagNameMap[K] {
  return Object.assign(document.createElement(tag), eigenschaften);
}

function Knopf(id: string, text: string, titel: string): HTMLButtonElement {
  return element("button", { type: "button", id, textContent: text, title: titel });
}

function Zahlfeld(id: string, beschriftung: string, wert: number, min: number, max: number): HTMLLabelElement {
  const l = element("label", { htmlFor: id, textContent: `${beschriftung} ` });
  l.append(element("input", { type: "number", id, value: String(wert), min: String(min), max: String(max) }));
  return l;
}

// A light shade per subject, the same for every course of it, dark text on it.
export function Fachfarbe(fach: string): string {
  let h = 0;
  for (const c of fach) h = (h * 31 + (c.codePointAt(0) ?? 0)) % 360;
  return `hsl(${h}, 70%, 86%)`;
}

// Every file below `ordner` with its full path.
function dateienUnter(fs: EmFS, ordner: string): { pfad: string; bytes: Uint8Array }[] {
  if (!fs.analyzePath(ordner).exists) return [];
  const alle: { pfad: string; bytes: Uint8Array }[] = [];
  for (const n of fs.readdir(ordner)) {
    if (n === "." || n === "..") continue;
    const pfad = `${ordner}/${n}`;
    const st = fs.stat(pfad);
    if (fs.isDir(st.mode)) alle.push(...dateienUnter(fs, pfad));
    else if (fs.isFile(st.mode)) alle.push({ pfad, bytes: fs.readFile(pfad) });
  }
  return alle;
}

// The lines of the program's text between a heading line and the next empty line.
function abschnitt(text: string, kopf: string): string[] {
  const zeilen = text.split("\n");
  const a = zeilen.indexOf(kopf);
  if (a < 0) return [];
  const rest = zeilen.slice(a + 1);
  const ende = rest.findIndex((z) => z.trim() === "");
  return (ende < 0 ? rest : rest.slice(0, ende)).map((z) => z.trim());
}

export class Blockungsseite {
  readonly rahmen: HTMLElement;
  // For the page's tests: the plan shown, the last result and what the worker reported.
  letzterPlan: BlockungsJson | null = null;
  letztesErgebnis: Fertig | null = null;
  meldungen = 0;
  // Courses the teacher pinned: band counted from 1.
  readonly fest = new Map<string, number>();
  // Workers started so far: one serves every run, a new one only after a stop ended it.
  workerGestartet = 0;
  private worker: Worker | null = null;
  // The job the worker is on; `loesen` false while it writes out a stopped run's plan.
  private lauf: { loesen: boolean; ende: (e: Fertig | null) => void } | null = null;
  // The last run's job and the last plan it reported, written out when the run is stopped.
  private letzterAuftrag: BlockungsAuftrag | null = null;
  private letzterStand: Planstand | null = null;
  private ausgaben: Promise<Fertig | null> | null = null;
  // The settings file in force (beside the year group, or chosen), and why it cannot be used.
  private einstellungen: { text: string; fehler: string } | null = null;
  private readonly matrix: HTMLTableElement;
  private readonly stand: HTMLElement;
  private readonly balken: HTMLProgressElement;
  private readonly kollisionen: HTMLUListElement;
  private readonly bericht: HTMLPreElement;
  private readonly start: HTMLButtonElement;
  private readonly stopp: HTMLButtonElement;
  private readonly downloads: HTMLButtonElement[];
  private readonly datei: HTMLInputElement;
  private beginn = 0;
  private zeit = 0;

  constructor(private readonly d: Blockungsdienste) {
    const rahmen = element("section", { id: "Blockung", className: "rahmen-fenster stufenauswertung blockung" });
    rahmen.hidden = true;
    rahmen.setAttribute("role", "dialog");
    rahmen.setAttribute("aria-labelledby", "BlockungTitel");
    rahmen.addEventListener("keydown", (ev) => {
      if (ev.key !== "Escape" || ev.defaultPrevented) return;
      ev.preventDefault();
      rahmen.hidden = true;
    });
    const kopf = element("header");
    kopf.setAttribute("role", "none");
    const titel = element("span", { className: "titel", id: "BlockungTitel", textContent: "Blockung" });
    titel.setAttribute("role", "heading");
    titel.setAttribute("aria-level", "2");
    const zu = element("button", { type: "button", className: "schliessen", textContent: "×", title: "Schließen" });
    zu.setAttribute("aria-label", "Schließen");
    zu.addEventListener("click", () => {
      rahmen.hidden = true;
    });
    kopf.append(titel, zu);

    const form = element("form", { id: "BlockungEinstellungenForm", className: "blockung-form" });
    form.setAttribute("aria-label", "Einstellungen der Blockung");
    form.addEventListener("submit", (ev) => ev.preventDefault());
    const f = d.formular;
    const halbjahr = element("select", { id: f.halbjahr.id });
    for (const h of f.halbjahr.werte) halbjahr.append(element("option", { value: h, textContent: h }));
    halbjahr.value = f.halbjahr.vorgabe;
    const hjLabel = element("label", { htmlFor: halbjahr.id, textContent: `${f.halbjahr.beschriftung} ` });
    hjLabel.append(halbjahr);
    const datei = element("input", { type: "file", id: f.datei.id, accept: ".json,application/json" });
    this.datei = datei;
    const dateiLabel = element("label", { htmlFor: datei.id, textContent: `${f.datei.beschriftung} ` });
    dateiLabel.append(datei);
    datei.addEventListener("change", () => {
      const gewaehlt = datei.files?.[0];
      if (!gewaehlt) {
        this.einstellungen = null;
        return;
      }
      void gewaehlt
        .slice(0, d.dateiHoechstens + 1)
        .text()
        .then((text) => this.einstellungenUebernehmen({ text, groesse: gewaehlt.size }, false));
    });
    form.append(hjLabel, ...f.zahlen.map((z) => Zahlfeld(z.id, z.beschriftung, z.vorgabe, z.min, z.max)), dateiLabel);

    this.start = Knopf("BlockungStartBut", "Blocken", "Verteilt die Kurse auf Schienen und die Schüler auf die Kurse");
    this.stopp = Knopf("BlockungStoppBut", "Anhalten", "Hält den Löser an; der beste Plan bis dahin bleibt");
    this.stopp.disabled = true;
    const csv = Knopf("BlockungCsvBut", "Kurslisten (CSV, ZIP)", "Je Kurs eine Liste seiner Schüler als CSV-Datei");
    const pdf = Knopf("BlockungPdfBut", "Kurslisten (PDF)", "Die Kurslisten zum Drucken, eine Seite je Kurs");
    const k42 = Knopf("BlockungKurs42But", "Kurs42-Dateien (ZIP)", "Die Blockung im Kurs42-Austauschformat");
    this.downloads = [csv, pdf, k42];
    for (const k of this.downloads) k.disabled = true;
    const knoepfe = element("div", { className: "knoepfe" });
    knoepfe.append(this.start, this.stopp, csv, pdf, k42);

    this.stand = element("div", { id: "BlockungStand", className: "blockung-stand" });
    this.stand.setAttribute("role", "status");
    this.balken = element("progress", { id: "BlockungBalken", max: 1, value: 0 });
    this.balken.setAttribute("aria-label", "Rechenzeit");

    this.matrix = element("table", { id: "BlockungMatrix", className: "blockung-matrix" });
    const kolKopf = element("h3", { id: "BlockungKollisionenTitel", textContent: "Kollisionen" });
    this.kollisionen = element("ul", { id: "BlockungKollisionen" });
    this.kollisionen.setAttribute("aria-labelledby", kolKopf.id);
    const berichtKopf = element("h3", { id: "BlockungBerichtTitel", textContent: "Bericht" });
    this.bericht = element("pre", { id: "BlockungBericht", className: "blockung-bericht" });
    this.bericht.setAttribute("aria-labelledby", berichtKopf.id);
    this.bericht.tabIndex = 0;

    const inhalt = element("div", { className: "stufeninhalt blockung-inhalt" });
    inhalt.append(form, knoepfe, this.balken, this.stand, this.matrix, kolKopf, this.kollisionen, berichtKopf, this.bericht);
    rahmen.append(kopf, inhalt);
    this.rahmen = rahmen;

    this.start.addEventListener("click", () => void this.blocken());
    this.stopp.addEventListener("click", () => this.anhalten());
    csv.addEventListener("click", () => void this.csvZip());
    pdf.addEventListener("click", () => void this.pdf());
    k42.addEventListener("click", () => void this.kurs42Zip());
  }

  private wert(id: string): number {
    const e = this.rahmen.querySelector<HTMLInputElement>(`#${id}`);
    return Number(e?.value ?? 0);
  }
  private halbjahr(): string {
    const h = this.d.formular.halbjahr;
    return this.rahmen.querySelector<HTMLSelectElement>(`#${h.id}`)?.value ?? h.vorgabe;
  }

  // A settings file (beside the year group when it is opened, or chosen in the
  // form) fills the form and holds for the next runs; one that cannot be used
  // is named, and the runs refuse it as the program does. null: none (the
  // form's defaults again, for a year group without one).
  einstellungenUebernehmen(datei: Einstellungsdatei | null, mitDateiwahl = true): void {
    if (mitDateiwahl) this.datei.value = "";
    const vorgaben: Record<string, string | number> = { [this.d.formular.halbjahr.id]: this.d.formular.halbjahr.vorgabe };
    for (const z of this.d.formular.zahlen) vorgaben[z.id] = z.vorgabe;
    const gelesen = datei ? this.d.einstellungenLesen(datei.text, datei.groesse) : null;
    if (gelesen?.fehler) this.d.meldung(gelesen.fehler);
    this.einstellungen = datei && gelesen ? { text: datei.text, fehler: gelesen.fehler } : null;
    // What the file leaves out has the default, as in the program.
    for (const [id, w] of Object.entries({ ...vorgaben, ...(gelesen?.werte ?? {}) })) {
      const e = this.rahmen.querySelector<HTMLInputElement | HTMLSelectElement>(`#${id}`);
      if (e) e.value = String(w);
    }
  }

  laeuft(): boolean {
    return this.lauf?.loesen === true;
  }

  private workerHolen(): Worker {
    if (!this.worker) {
      this.worker = new Worker(new URL("./blockung-worker.js", document.baseURI), { type: "module" });
      ++this.workerGestartet;
    }
    return this.worker;
  }

  private workerBeenden(): void {
    this.worker?.terminate();
    this.worker = null;
  }

  // One job to the worker; the promise ends with its result (null when it
  // was stopped or failed). The worker's reports on the way are shown.
  private senden(auftrag: BlockungsAuftrag): Promise<Fertig | null> {
    const w = this.workerHolen();
    return new Promise((fertig) => {
      const lauf = {
        loesen: auftrag.stand === null,
        ende: (e: Fertig | null) => {
          if (this.lauf === lauf) this.lauf = null;
          fertig(e);
        },
      };
      this.lauf = lauf;
      w.onmessage = (ev: MessageEvent<BlockungsMeldung>) => {
        const m = ev.data;
        if (this.lauf !== lauf) return;
        if (m.art === "fortschritt") {
          ++this.meldungen;
          if (m.stand) this.letzterStand = m.stand;
          this.zeigen(JSON.parse(m.json) as BlockungsJson, m.text, false);
        } else if (m.art === "fertig") {
          lauf.ende(m);
        } else {
          this.d.meldung(m.fehler);
          lauf.ende(null);
        }
      };
      w.onerror = (ev) => {
        ev.preventDefault();
        if (this.lauf !== lauf) return;
        this.d.meldung(`Die Blockung ist abgebrochen: ${ev.message}`);
        // A worker that failed is not trusted with the next run.
        this.workerBeenden();
        lauf.ende(null);
      };
      // A copy stays with the page: a stopped run's plan is written out from the same files.
      w.postMessage(auftrag);
    });
  }

  // Starts the solver with the form's settings and the pinned courses; the
  // promise ends with the result (null when stopped or failed).
  async blocken(): Promise<Fertig | null> {
    // Whatever the worker is on (a run, or writing out a stopped one) gives way.
    if (this.lauf) {
      const lauf = this.lauf;
      this.workerBeenden();
      lauf.ende(null);
    }
    if (this.einstellungen?.fehler) {
      this.d.meldung(this.einstellungen.fehler);
      return null;
    }
    // Each number by the program's option, or into the settings by its key.
    const zahlen: string[] = [];
    const werte: Record<string, number> = {};
    for (const z of this.d.formular.zahlen) {
      const w = Math.round(this.wert(z.id));
      if (z.option) zahlen.push(z.option, String(w));
      else werte[z.schluessel] = w;
      // The progress bar runs over the time the program was given.
      if (z.id === this.d.formular.zeit) this.zeit = Math.max(1, w);
    }
    const auftrag: BlockungsAuftrag = {
      args: [
        "--blockung",
        "--json",
        this.d.formular.halbjahr.option,
        this.halbjahr(),
        ...zahlen,
        "--kurslisten",
        "/aus/kurslisten",
        "--kurs42",
        "/aus/kurs42",
        this.d.wurzel,
      ],
      dateien: dateienUnter(this.d.fs, this.d.wurzel),
      einstellungen: this.einstellungen ? { pfad: "/einstellungen/Blockung.json", text: this.einstellungen.text } : null,
      fest: [...this.fest].map(([kurs, schiene]) => ({ kurs, schiene })),
      werte,
      stand: null,
    };
    this.letzterAuftrag = auftrag;
    this.letzterStand = null;
    this.letztesErgebnis = null;
    this.ausgaben = null;
    this.meldungen = 0;
    for (const k of this.downloads) k.disabled = true;
    this.start.disabled = true;
    this.stopp.disabled = false;
    this.balken.value = 0;
    this.stand.textContent = "Der Löser startet …";
    this.rahmen.classList.add("blockung-laeuft");
    this.beginn = performance.now();
    const e = await this.senden(auftrag);
    this.laufEnde();
    if (e) this.ergebnisZeigen(e);
    return e;
  }

  private laufEnde(): void {
    this.start.disabled = false;
    this.stopp.disabled = true;
    this.rahmen.classList.remove("blockung-laeuft");
    // The focus was on a button that the run disabled: back to the start, inside the window.
    const fokus = document.activeElement;
    if (!this.rahmen.hidden && (fokus === null || fokus === document.body)) this.start.focus();
  }

  private ergebnisZeigen(m: Fertig): void {
    this.letztesErgebnis = m;
    this.balken.value = 1;
    if (m.aus) this.zeigen(JSON.parse(m.aus) as BlockungsJson, m.text, true);
    if (m.fehler) this.d.meldung(m.fehler.trim());
    for (const k of this.downloads) k.disabled = m.kurslisten === null;
  }

  // Stops the search for good (its worker ends); the best plan so far stays,
  // and a new worker writes it out for the downloads, as the run would have.
  anhalten(): void {
    if (!this.laeuft()) return;
    const lauf = this.lauf;
    this.workerBeenden();
    lauf?.ende(null);
    this.laufEnde();
    this.stand.append(element("span", { textContent: " (angehalten)" }));
    if (!this.letzterAuftrag || !this.letzterStand) return;
    for (const k of this.downloads) k.disabled = false;
    this.ausgaben = this.senden({ ...this.letzterAuftrag, stand: this.letzterStand }).then((e) => {
      if (e) this.ergebnisZeigen(e);
      return e;
    });
  }

  // The result the downloads take: the finished run's, or the stopped run's once written out.
  private async ergebnis(): Promise<Fertig | null> {
    return this.letztesErgebnis ?? (await this.ausgaben) ?? null;
  }

  // The plan in the matrix, the collisions and the program's report.
  private zeigen(j: BlockungsJson, text: string, fertig: boolean): void {
    if (!fertig) this.balken.value = Math.min(1, (performance.now() - this.beginn) / 1000 / this.zeit);
    const zeilen = ["Ergebnis:", "Schranke:", "Zeit:"].flatMap((k) =>
      text.split("\n").filter((z) => z.startsWith(k)),
    );
    this.stand.textContent = j.fehler ? "Kein Plan möglich." : zeilen.join(" ");
    this.bericht.textContent = text;
    this.kollisionen.replaceChildren(
      ...abschnitt(text, "Kollisionen:").map((z) => element("li", { textContent: z })),
    );
    if (j.planGefunden) {
      this.letzterPlan = j;
      this.matrixZeigen(j);
    }
  }

  private matrixZeigen(j: BlockungsJson): void {
    const t = this.matrix;
    t.replaceChildren();
    t.append(element("caption", { textContent: `Schienenplan ${j.halbjahr}` }));
    const kopf = element("tr");
    kopf.append(element("th", { scope: "col", textContent: "Schiene" }), element("th", { scope: "col", textContent: "Kurse" }));
    const thead = element("thead");
    thead.append(kopf);
    t.append(thead);
    const rumpf = element("tbody");
    t.append(rumpf);
    for (let s = 1; s <= j.schienen; ++s) {
      const zeile = element("tr");
      zeile.dataset.schiene = String(s);
      // A course over two bands sits in both.
      const hier = j.kurse.filter((k) => k.schienen.includes(s));
      const summe = hier.reduce((a, k) => a + k.groesse, 0);
      zeile.append(element("th", { scope: "row", textContent: `${s} [${summe}]` }));
      const zelle = element("td");
      for (const k of hier) zelle.append(this.kurskarte(k, j.schienen));
      zeile.append(zelle);
      zeile.addEventListener("dragover", (ev) => {
        ev.preventDefault();
        zeile.classList.add("ziel");
      });
      zeile.addEventListener("dragleave", () => zeile.classList.remove("ziel"));
      zeile.addEventListener("drop", (ev) => {
        ev.preventDefault();
        zeile.classList.remove("ziel");
        const kurs = ev.dataTransfer?.getData("text/plain");
        if (kurs) this.festlegen(kurs, s);
      });
      rumpf.append(zeile);
    }
  }

  private kurskarte(k: BlockungsJson["kurse"][number], schienen: number): HTMLElement {
    const karte = element("span", { className: "kurskarte", draggable: true });
    karte.dataset.kurs = k.name;
    karte.style.background = Fachfarbe(k.fach);
    karte.addEventListener("dragstart", (ev) => ev.dataTransfer?.setData("text/plain", k.name));
    const fest = this.fest.get(k.name);
    karte.append(element("span", { textContent: `${k.name} (${k.groesse})` }));
    const wahl = element("select", { className: "kursschiene" });
    wahl.setAttribute("aria-label", `Schiene für ${k.name}`);
    wahl.append(element("option", { value: "0", textContent: "frei" }));
    for (let s = 1; s <= schienen; ++s) wahl.append(element("option", { value: String(s), textContent: `fest in ${s}` }));
    wahl.value = String(fest ?? 0);
    wahl.addEventListener("change", () => this.festlegen(k.name, Number(wahl.value)));
    if (fest) karte.classList.add("fest");
    karte.append(wahl);
    return karte;
  }

  // Pins a course to a band (0: free again); it holds from the next run on.
  festlegen(kurs: string, schiene: number): void {
    if (schiene > 0) this.fest.set(kurs, schiene);
    else this.fest.delete(kurs);
    let erste = true;
    for (const karte of this.matrix.querySelectorAll<HTMLElement>(".kurskarte")) {
      if (karte.dataset.kurs !== kurs) continue;
      karte.classList.toggle("fest", schiene > 0);
      const wahl = karte.querySelector("select");
      if (wahl) wahl.value = String(schiene);
      // Dropped into another band: shown there until the next run places it
      // (a course over two bands: its first band, the one a pin fixes).
      const ziel = this.matrix.querySelector(`tr[data-schiene="${schiene}"] td`);
      if (erste && schiene > 0 && ziel && karte.parentElement !== ziel) ziel.append(karte);
      erste = false;
    }
    this.stand.textContent = `${kurs}: ${schiene > 0 ? `fest in Schiene ${schiene}` : "frei"}; gilt beim nächsten Blocken.`;
  }

  private name(art: string, endung: string): string {
    return `${art} ${this.letzterPlan?.halbjahr ?? this.halbjahr()}.${endung}`;
  }

  private zip(dateien: Datei[]): Uint8Array {
    const inhalt: Record<string, Uint8Array> = {};
    for (const d of dateien) inhalt[d.name] = d.bytes;
    return zipSync(inhalt, { level: 6 });
  }

  async csvZip(): Promise<void> {
    const e = await this.ergebnis();
    if (!e) return;
    await this.d.herunterladen(this.name("Kurslisten", "zip"), this.zip(e.csv), "application/zip");
  }

  async pdf(): Promise<void> {
    const listen = (await this.ergebnis())?.kurslisten;
    if (!listen) return;
    // The PDF part of the page (as for the sheets) comes when it is used.
    const { SeitenPdf } = await import("../zettel");
    await this.d.herunterladen(this.name("Kurslisten", "pdf"), await SeitenPdf(listen.seiten, listen.titel), "application/pdf");
  }

  async kurs42Zip(): Promise<void> {
    const e = await this.ergebnis();
    if (!e) return;
    await this.d.herunterladen(this.name("Kurs42", "zip"), this.zip(e.kurs42), "application/zip");
  }
}
