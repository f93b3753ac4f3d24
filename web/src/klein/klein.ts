// The planner for touch screens too small for its window: the main window's
// controls stacked as cards (one per grid row, the commands, the options, the
// hours and counts kept in view, the infos), the other windows as full-screen
// sheets. It holds no controls of its own: the very elements the windows built
// from their descriptions move into the cards the descriptions name, keep
// their ids and events, and move back for the classic layout. So only one
// layout is ever in the document.

import type { Kurslotse } from "../bruecke-typen";
import type { Fenster } from "../fenster";

export type Ansicht = "klein" | "klassisch";

// Below this share of its design size the classic window is too small to use by touch.
export const KLEIN_UNTER = 0.75;
const GEMERKT = "kurslotse-ansicht";
// A message concerning more cards than this stands under one of them only.
const KARTEN_JE_MELDUNG = 3;

export function GemerkteAnsicht(): Ansicht | null {
  try {
    const a = localStorage.getItem(GEMERKT);
    return a === "klein" || a === "klassisch" ? a : null;
  } catch {
    return null;
  }
}

function AnsichtMerken(a: Ansicht): void {
  try {
    localStorage.setItem(GEMERKT, a);
  } catch {
    // Storage refused (private mode): the choice lasts for this visit.
  }
}

export class KleineAnsicht {
  readonly wurzel: HTMLElement;
  private readonly plaetze = new Map<string, HTMLElement>();
  private readonly karten = new Map<string, HTMLElement>();
  private aktiv = false;
  // The guidance's messages as last shown (their places asked of the logic once per list).
  private meldungen = "";
  private orte: string[][] = [];
  private hinweise = "";
  private readonly hinweisTeile: HTMLElement[] = [];

  constructor(private readonly haupt: Fenster) {
    this.wurzel = document.createElement("main");
    this.wurzel.id = "klein";
    this.wurzel.hidden = true;
    const b = haupt.beschreibung;
    const karten = new Map<string, HTMLElement>();
    for (const g of b.gruppen) {
      const karte = document.createElement("section");
      karte.className = "karte";
      karte.id = `karte-${g}`;
      karte.dataset.gruppe = g;
      karten.set(g, karte);
      this.karten.set(g, karte);
      this.wurzel.appendChild(karte);
    }
    // Lines in their order, each a flow of controls or three columns (EF, Q1, Q2).
    const zeilen = new Map<string, HTMLElement>();
    const oberste = haupt.Oberste().filter((o) => karten.has(o.b.klein.gruppe));
    const ordnung = [...oberste].sort((x, y) => x.b.klein.zeile - y.b.klein.zeile);
    for (const o of ordnung) {
      const { gruppe, zeile } = o.b.klein;
      const schluessel = `${gruppe}/${zeile}`;
      if (zeilen.has(schluessel)) continue;
      const z = document.createElement("div");
      z.className = "zeile";
      const spalten = oberste.some((x) => x.b.klein.gruppe === gruppe && x.b.klein.zeile === zeile && x.b.klein.spalte > 0);
      if (spalten) {
        z.classList.add("spalten");
        for (let i = 1; i <= 3; ++i) {
          const sp = document.createElement("div");
          sp.className = "spalte";
          z.appendChild(sp);
        }
      }
      zeilen.set(schluessel, z);
      karten.get(gruppe)!.appendChild(z);
    }
    for (const o of oberste) {
      const z = zeilen.get(`${o.b.klein.gruppe}/${o.b.klein.zeile}`)!;
      const sp = o.b.klein.spalte;
      this.plaetze.set(o.b.name, sp > 0 && z.classList.contains("spalten") ? (z.children[sp - 1] as HTMLElement) : z);
    }
  }

  get an(): boolean {
    return this.aktiv;
  }

  // Moves the main window's controls into the cards.
  Ein(): void {
    if (this.aktiv) return;
    this.aktiv = true;
    this.haupt.TabelleAufheben();
    for (const o of this.haupt.Oberste()) {
      const platz = this.plaetze.get(o.b.name);
      if (platz) platz.appendChild(o.box);
    }
    this.wurzel.hidden = false;
    document.body.classList.add("klein");
    document.documentElement.classList.add("klein");
    this.LeereVerbergen();
  }

  // Cards and lines with nothing visible take no room (row VK3 until it is
  // chosen, the teacher's lines outside teacher mode). Asked after each event:
  // a style rule that looks into the cards would cost every change of the page.
  LeereVerbergen(): void {
    if (!this.aktiv) return;
    for (const teil of this.wurzel.querySelectorAll<HTMLElement>(".karte, .zeile")) {
      // A control on a hidden panel is not shown either.
      const leer = ![...teil.querySelectorAll(".steuer:not([hidden])")].some((s) => !s.parentElement?.closest("[hidden]"));
      if (teil.classList.contains("leer") !== leer) teil.classList.toggle("leer", leer);
    }
  }

  // Puts them back on the classic window.
  Aus(): void {
    if (!this.aktiv) return;
    this.aktiv = false;
    this.haupt.Zurueckstellen();
    this.wurzel.hidden = true;
    document.body.classList.remove("klein");
    document.documentElement.classList.remove("klein");
    this.HinweiseLeeren();
  }

  // The guidance where a small screen shows it (after each event): each
  // message of the list under the cards of the rows and Abitur fields it
  // concerns (at most KARTEN_JE_MELDUNG of them, else under the last), and under a choice list the items that would add a message,
  // with it (a phone's list shows no tooltips). The classic window has its
  // panel and tooltips instead.
  HinweiseZeigen(k: Kurslotse): void {
    if (!this.aktiv) return;
    const liste = this.haupt.Zustand("WahlhilfeListe")?.eintraege ?? [];
    const meldungen = liste.join("\n");
    if (meldungen !== this.meldungen) {
      this.meldungen = meldungen;
      this.orte = liste.length > 0 ? k.wahlhilfeOrte() : [];
    }
    const unter: { steuer: string; zeilen: string[] }[] = [];
    for (const o of this.haupt.Oberste()) {
      if (o.b.art !== "Auswahl") continue;
      const z = this.haupt.Zustand(o.b.name);
      const zeilen = (z?.eintragHinweise ?? []).flatMap((h, i) => (h ? [`${z!.eintraege[i] ?? ""}: ${h}`] : []));
      if (zeilen.length > 0) unter.push({ steuer: o.b.name, zeilen });
    }
    const hinweise = JSON.stringify([meldungen, unter]);
    if (hinweise === this.hinweise) return;
    this.HinweiseLeeren();
    this.hinweise = hinweise;
    const jeKarte = new Map<string, string[]>();
    const reihe = [...this.karten.keys()];
    liste.forEach((m, i) => {
      const gruppen = new Set<string>();
      for (const name of this.orte[i] ?? []) {
        const g = this.haupt.beschreibung.steuer.find((s) => s.name === name)?.klein.gruppe;
        if (g && this.karten.has(g)) gruppen.add(g);
      }
      // A message that reads many rows ("weiter oben", every Abitur field)
      // under each of them would stand under nearly every card: it stands
      // once, under the last of them, the row it checks against those above
      // or the end of the rows it sums up.
      const alle = [...gruppen].sort((a, b) => reihe.indexOf(a) - reihe.indexOf(b));
      for (const g of alle.length <= KARTEN_JE_MELDUNG ? alle : alle.slice(-1)) {
        const l = jeKarte.get(g) ?? [];
        if (!l.includes(m)) l.push(m);
        jeKarte.set(g, l);
      }
    });
    for (const [g, l] of jeKarte) {
      const teil = Hinweisteil("karten-hinweise", l);
      teil.dataset.gruppe = g;
      this.karten.get(g)!.appendChild(teil);
      this.hinweisTeile.push(teil);
    }
    for (const u of unter) {
      const box = this.haupt.Element(u.steuer);
      if (!box || !box.parentElement) continue;
      const teil = Hinweisteil("eintrag-hinweise", u.zeilen);
      teil.dataset.steuer = u.steuer;
      box.after(teil);
      this.hinweisTeile.push(teil);
    }
  }

  private HinweiseLeeren(): void {
    for (const t of this.hinweisTeile) t.remove();
    this.hinweisTeile.length = 0;
    this.hinweise = "";
  }
}

function Hinweisteil(klasse: string, zeilen: readonly string[]): HTMLElement {
  const teil = document.createElement("div");
  teil.className = klasse;
  teil.setAttribute("role", "note");
  for (const z of zeilen) {
    const p = document.createElement("p");
    p.textContent = z;
    teil.appendChild(p);
  }
  return teil;
}

// The switch between the two layouts, always visible; the student's choice is kept.
export function Umschalter(wechseln: (a: Ansicht) => void, jetzt: () => Ansicht): HTMLButtonElement {
  const k = document.createElement("button");
  k.type = "button";
  k.id = "AnsichtWechseln";
  k.addEventListener("click", () => {
    const neu: Ansicht = jetzt() === "klein" ? "klassisch" : "klein";
    AnsichtMerken(neu);
    wechseln(neu);
  });
  return k;
}

export function UmschalterBeschriften(k: HTMLButtonElement, a: Ansicht): void {
  k.textContent = a === "klein" ? "Klassische Ansicht" : "Ansicht für kleine Bildschirme";
}
