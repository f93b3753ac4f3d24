// The teacher's controls of the page (opened with "?lehrer"): choose the
// year-group directory, show the year-group evaluation, download it as CSV and
// all valid students' sheets as one ZIP. The evaluation appears in an in-page
// window that can be printed on its own.
import type { Lehrerknopfname, Lehrertexte, Stufenmodul } from "../bruecke-typen";
import { DateiAblegen } from "../dateien";
import { MeldungZeigen } from "../meldung";
import { Lehrerseite } from "./lehrer";
import { zeichnenLassen } from "./verzeichnis";


export interface Lehreranschluss {
  modul: Stufenmodul;
  // The directory in the module's memory the planner takes as its year-group directory.
  wurzel: string;
  // Lets the planner start in `wurzel` and brings the page's windows up to date;
  // `scanZiel` is where scanned files go, as the teacher knows it.
  waehlen(wurzel: string, scanZiel: string): void;
  // A scan's file did not reach the teacher's folder: the planner drops its
  // student and the page's windows are brought up to date. German: what became of the scan.
  nichtAngekommen(datei: string): string;
}

export { IstLehrerseite } from "./lehrermodus";

// A button of the bar under its control name, captioned as the tool names it.
function Knopf(texte: Lehrertexte, id: Lehrerknopfname): HTMLButtonElement {
  const k = document.createElement("button");
  k.type = "button";
  k.id = id;
  k.textContent = texte.knoepfe[id].text;
  k.title = texte.knoepfe[id].hinweis;
  return k;
}

// The in-page window of the evaluation: title bar, buttons, content.
function Auswertungsfenster(texte: Lehrertexte): { rahmen: HTMLElement; inhalt: HTMLElement; knoepfe: HTMLElement } {
  const rahmen = document.createElement("section");
  rahmen.id = "Stufenauswertung";
  rahmen.className = "rahmen-fenster stufenauswertung";
  rahmen.hidden = true;
  // A window of the page as the planner's are: a dialog named by its title, closed by Escape.
  rahmen.setAttribute("role", "dialog");
  rahmen.setAttribute("aria-labelledby", "StufenauswertungTitel");
  rahmen.addEventListener("keydown", (ev) => {
    if (ev.key !== "Escape" || ev.defaultPrevented) return;
    ev.preventDefault();
    rahmen.hidden = true;
  });
  const kopf = document.createElement("header");
  kopf.setAttribute("role", "none");
  const titel = document.createElement("span");
  titel.className = "titel";
  titel.id = "StufenauswertungTitel";
  // The window's heading, above the sections' headings in it.
  titel.setAttribute("role", "heading");
  titel.setAttribute("aria-level", "2");
  titel.textContent = texte.fenster;
  const zu = document.createElement("button");
  zu.type = "button";
  zu.className = "schliessen";
  zu.textContent = "×";
  zu.title = "Schließen";
  zu.setAttribute("aria-label", "Schließen");
  zu.addEventListener("click", () => {
    rahmen.hidden = true;
  });
  kopf.append(titel, zu);
  const knoepfe = document.createElement("div");
  knoepfe.className = "knoepfe";
  const inhalt = document.createElement("div");
  inhalt.id = "StufenauswertungInhalt";
  inhalt.className = "stufeninhalt";
  rahmen.append(kopf, knoepfe, inhalt);
  return { rahmen, inhalt, knoepfe };
}

const balken = document.createElement("progress");
const zahl = document.createElement("span");
function Fortschritt(was: string, fertig: number, gesamt: number | null): void {
  const rahmen = balken.parentElement;
  if (rahmen) rahmen.hidden = false;
  if (gesamt === null) {
    // Not known yet: the bar runs without a figure.
    balken.removeAttribute("value");
    zahl.textContent = `${was} …`;
    return;
  }
  balken.max = Math.max(1, gesamt);
  balken.value = fertig;
  zahl.textContent = `${was}: ${fertig} von ${gesamt}`;
}

let blockungsseite: import("./blockung").Blockungsseite | null = null;

export function LehrerleisteEinrichten(a: Lehreranschluss): Lehrerseite {
  const heute = () => new Date();
  const texte = a.modul.lehrertexte();
  const seite = new Lehrerseite({
    fs: a.modul.FS,
    wurzel: a.wurzel,
    stufeWaehlen: (w, scanZiel) => a.waehlen(w, scanZiel),
    programm: (args, t) => a.modul.stufeProgramm(args, t.getDate(), t.getMonth() + 1, t.getFullYear()),
    auswertung: (w, t) => a.modul.stufeAuswertung(w, t.getDate(), t.getMonth() + 1, t.getFullYear()),
    regeln: {
      ...a.modul.stufenregeln(),
      istSchuelerdatei: (name) => a.modul.istSchuelerdatei(name),
      pruefen: (name, groesse) => a.modul.dateiPruefen(name, groesse),
      ohneStufenordner: (gewaehlt) => a.modul.ohneStufenordner(gewaehlt),
      leererOrdner: a.modul.leererOrdner(),
    },
    texte,
    zettel: async (w, t, fortschritt) => {
      // The PDF part of the page comes only when sheets are made.
      const { ZettelPdf } = await import("../zettel");
      // The bar is drawn before the sheets are laid out in one go.
      await zeichnenLassen(true);
      const r = a.modul.stufeZettel(w, t.getDate(), t.getMonth() + 1, t.getFullYear(), t.getHours(), t.getMinutes());
      const dateien: { name: string; bytes: Uint8Array }[] = [];
      fortschritt(0, r.zettel.length);
      for (const [i, z] of r.zettel.entries()) {
        dateien.push({ name: z.name, bytes: await ZettelPdf(z.aufzeichnung) });
        fortschritt(i + 1, r.zettel.length);
        await zeichnenLassen();
      }
      return dateien;
    },
    fortschritt: (was, fertig, gesamt) => Fortschritt(was, fertig, gesamt),
    herunterladen: (name, bytes, typ) => DateiAblegen(name, bytes, typ),
    nichtAngekommen: (datei) => a.nichtAngekommen(datei),
    meldung: (text) => void MeldungZeigen(text),
    jetzt: heute,
  });

  const leiste = document.createElement("div");
  leiste.id = "Lehrerleiste";
  leiste.className = "lehrerleiste";
  // A part of the page of its own, named for screen readers.
  leiste.setAttribute("role", "region");
  leiste.setAttribute("aria-label", "Lehrermodus");
  const oeffnen = Knopf(texte, "StufeOeffnenBut");
  const ordnerLab = document.createElement("span");
  ordnerLab.id = "StufeOrdnerLab";
  const auswertung = Knopf(texte, "StufenauswertungBut");
  const csv = Knopf(texte, "StufeCsvBut");
  const zip = Knopf(texte, "StufePdfZipBut");
  const drucken = Knopf(texte, "StufeDruckenBut");
  const blockung = Knopf(texte, "StufeBlockungBut");
  for (const k of [auswertung, csv, zip, blockung]) k.disabled = true;
  // Long work (a large folder, the sheets of a whole year group) shows how far it is.
  const fortschritt = document.createElement("span");
  fortschritt.id = "StufeFortschritt";
  fortschritt.hidden = true;
  fortschritt.setAttribute("role", "status");
  balken.id = "StufeFortschrittBalken";
  zahl.id = "StufeFortschrittText";
  fortschritt.append(balken, zahl);
  leiste.append(oeffnen, ordnerLab, auswertung, csv, zip, blockung, fortschritt);
  document.body.appendChild(leiste);
  document.body.classList.add("mit-lehrerleiste");

  const fenster = Auswertungsfenster(texte);
  fenster.knoepfe.append(drucken);
  document.getElementById("fenster")?.appendChild(fenster.rahmen) ?? document.body.appendChild(fenster.rahmen);

  const beschaeftigt = async (k: HTMLButtonElement, arbeit: () => Promise<unknown> | unknown) => {
    k.disabled = true;
    document.body.classList.add("stufe-arbeitet");
    try {
      await arbeit();
    } catch (e) {
      void MeldungZeigen(`Das hat nicht geklappt: ${String(e)}`);
    } finally {
      document.body.classList.remove("stufe-arbeitet");
      fortschritt.hidden = true;
      k.disabled = false;
    }
  };

  const blockungsseiteHolen = async () => {
    const { Blockungsseite } = await import("./blockung");
    if (!blockungsseite) {
      const regeln = a.modul.stufenregeln();
      blockungsseite = new Blockungsseite({
        fs: a.modul.FS,
        wurzel: a.wurzel,
        herunterladen: (name, bytes, typ) => DateiAblegen(name, bytes, typ),
        meldung: (text) => void MeldungZeigen(text),
        formular: a.modul.blockungsformular(),
        einstellungenLesen: (text, groesse) => a.modul.blockungseinstellungen(text, groesse),
        dateiHoechstens: regeln.blockungsdateiHoechstens,
      });
      (document.getElementById("fenster") ?? document.body).appendChild(blockungsseite.rahmen);
      (window as unknown as { kurslotseBlockung: unknown }).kurslotseBlockung = blockungsseite;
    }
    return blockungsseite;
  };

  oeffnen.addEventListener("click", () =>
    beschaeftigt(oeffnen, async () => {
      if (!(await seite.oeffnen()) || !seite.ordner) return;
      const o = seite.ordner;
      const hinweise: string[] = [];
      const { namensliste } = a.modul.stufenregeln();
      if (!o.dateien.some((d) => d.name === namensliste)) {
        hinweise.push(`ohne „${namensliste}“: Schülermodus`);
      }
      if (!o.schreibbar) hinweise.push("nur lesen: gescannte Laufbahnen werden heruntergeladen");
      ordnerLab.textContent = hinweise.length ? `${o.anzeigename} (${hinweise.join("; ")})` : o.anzeigename;
      for (const k of [auswertung, csv, zip, blockung]) k.disabled = false;
      fenster.rahmen.hidden = true;
      // The blocking's settings beside the student files fill its form (a year
      // group without them: the defaults again).
      if (o.blockung || blockungsseite) (await blockungsseiteHolen()).einstellungenUebernehmen(o.blockung);
    }),
  );
  auswertung.addEventListener("click", () =>
    beschaeftigt(auswertung, () => {
      seite.auswerten(fenster.inhalt);
      fenster.rahmen.hidden = false;
      // On a small screen the evaluation stands below the planner: brought into view, not left off-screen.
      if (document.body.classList.contains("klein")) fenster.rahmen.scrollIntoView({ block: "start" });
    }),
  );
  csv.addEventListener("click", () => beschaeftigt(csv, () => seite.csvHerunterladen()));
  zip.addEventListener("click", () => beschaeftigt(zip, () => seite.zettelZip()));
  // The blocking's part of the page comes when it is first opened.
  blockung.addEventListener("click", () =>
    beschaeftigt(blockung, async () => {
      const b = await blockungsseiteHolen();
      b.rahmen.hidden = false;
      b.rahmen.querySelector<HTMLElement>("#BlockungStartBut")?.focus();
      if (document.body.classList.contains("klein")) b.rahmen.scrollIntoView({ block: "start" });
    }),
  );
  drucken.addEventListener("click", () => {
    document.body.classList.add("stufe-drucken");
    window.print();
    document.body.classList.remove("stufe-drucken");
  });
  return seite;
}
