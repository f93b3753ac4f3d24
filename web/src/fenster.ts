// One window of the planner as page elements: built from the window's
// description (every control gets its name as element id), mirrored from the
// view state after each event, and every user action forwarded as an event.
// The page decides nothing itself.

import type { Farbe, FensterBeschreibung, Kurslotse, Steuer, SteuerBeschreibung } from "./bruecke-typen";
import { HinweiseSetzen } from "./wahlhinweise";

export type Weiterleiten = (fenster: string, steuer: string, art: string, wert: string) => void;

// A colour of the system comes with the shade the planner gives it on every platform.
export function FarbeCss(f: Farbe | null | undefined): string | null {
  if (!f) return null;
  return `rgb(${f.r},${f.g},${f.b})`;
}

// Ids in use in the document: a control name two windows share (the check
// window's and the info centre's "OKButton") keeps it in the window built
// first; the later one's element gets the window's name in front.
const vergeben = new Set<string>();
function FreieId(fenster: string, name: string): string {
  const id = vergeben.has(name) ? `${fenster}_${name}` : name;
  vergeben.add(id);
  return id;
}

// A control as the page holds it: its outer box (id = control name) and the
// element that takes input, where that differs.
interface Element {
  b: SteuerBeschreibung;
  box: HTMLElement;
  eingabe?: HTMLInputElement | HTMLSelectElement | HTMLTextAreaElement | HTMLButtonElement;
  auswahl?: HTMLSelectElement;
  textTeil?: HTMLElement;
  zuletzt?: Steuer;
  ressource?: string;
}

export interface Oberstes {
  b: SteuerBeschreibung;
  box: HTMLElement;
}

// Kinds the student operates; they carry the name the logic derives for them.
const BEDIENBAR = new Set(["Knopf", "Auswahl", "Kasten", "Feld", "Memo", "Liste", "Zeichenflaeche"]);

export class Fenster {
  readonly name: string;
  readonly wurzel: HTMLElement;
  readonly flaeche: HTMLElement;
  readonly beschreibung: FensterBeschreibung;
  private readonly elemente = new Map<string, Element>();
  private readonly senden: Weiterleiten;
  // Where the changes of the window's reported controls (Zugang.meldet) are read out.
  readonly vorlesen: HTMLElement;

  constructor(b: FensterBeschreibung, senden: Weiterleiten, wurzel: HTMLElement) {
    this.name = b.name;
    this.beschreibung = b;
    this.senden = senden;
    this.wurzel = wurzel;
    this.flaeche = document.createElement("div");
    this.flaeche.className = "flaeche";
    this.flaeche.style.width = `${b.breite}px`;
    this.flaeche.style.height = `${b.hoehe}px`;
    this.flaeche.style.fontFamily = `"${b.schrift.familie}"`;
    if (b.schrift.pixel > 0) this.flaeche.style.fontSize = `${b.schrift.pixel}px`;
    const hg = FarbeCss(b.farbe);
    if (hg) this.flaeche.style.background = hg;
    wurzel.appendChild(this.flaeche);
    this.vorlesen = document.createElement("div");
    this.vorlesen.className = "vorlesen";
    this.vorlesen.setAttribute("role", "status");
    this.vorlesen.setAttribute("aria-live", "polite");
    this.vorlesen.id = `${b.name}Vorlesen`;
    for (const s of b.steuer) this.Bauen(s);
    this.TabelleBauen();
    this.flaeche.appendChild(this.vorlesen);
    // Tab and Shift+Tab go round this window's controls in the description's
    // order, as on the desktop; the other windows' controls are not in the round.
    this.flaeche.addEventListener("keydown", (ev) => {
      if (ev.key !== "Tab" || ev.ctrlKey || ev.altKey || ev.metaKey) return;
      const folge = this.Tabfolge();
      if (folge.length === 0) return;
      ev.preventDefault();
      const jetzt = folge.indexOf(document.activeElement as HTMLElement);
      const n = folge.length;
      const naechste = jetzt < 0 ? (ev.shiftKey ? n - 1 : 0) : (jetzt + (ev.shiftKey ? n - 1 : 1)) % n;
      folge[naechste]?.focus();
    });
  }

  // The controls Tab visits now: visible and enabled, in the description's order,
  // with what the page adds after a control (ZusatzTabfolge).
  Tabfolge(): HTMLElement[] {
    const folge: HTMLElement[] = [];
    for (const e of [...this.elemente.values()].sort((a, b) => a.b.tabFolge - b.b.tabFolge)) {
      if (e.b.fokus === "Tab" && e.eingabe && !e.eingabe.disabled && e.box.getClientRects().length > 0) folge.push(e.eingabe);
      const zusatz = this.zusatz.get(e.b.name);
      if (zusatz && !e.box.hidden) folge.push(...zusatz());
    }
    return folge;
  }

  // Elements the page puts beside a control (the grade table in words) follow it in the round.
  private readonly zusatz = new Map<string, () => HTMLElement[]>();
  ZusatzTabfolge(nach: string, elemente: () => HTMLElement[]): void {
    this.zusatz.set(nach, elemente);
  }

  Element(name: string): HTMLElement | undefined {
    return this.elemente.get(name)?.box;
  }

  // The view state a control shows now (as last mirrored).
  Zustand(name: string): Steuer | undefined {
    return this.elemente.get(name)?.zuletzt;
  }

  // The controls that sit on the window itself (not on a panel), in the
  // description's order: what a layout places; a panel takes its controls along.
  Oberste(): Oberstes[] {
    return [...this.elemente.values()].filter((e) => !e.b.eltern).map((e) => ({ b: e.b, box: e.box }));
  }

  // Puts the window's own controls back on its surface, as they were built,
  // the grid again in its table for screen readers.
  Zurueckstellen(): void {
    for (const e of this.Oberste()) this.flaeche.appendChild(e.box);
    this.TabelleBauen();
    this.flaeche.appendChild(this.vorlesen);
  }

  // Texts kept in resource files (the info centre) come from the site's own copies.
  // All at once: one round trip, not one per text.
  async RessourcenLaden(): Promise<void> {
    const mit = [...this.elemente.values()].filter((e) => e.b.ressource);
    await Promise.all(
      mit.map(async (e) => {
        const r = await fetch(e.b.ressource);
        if (!r.ok) throw new Error(`${e.b.ressource}: ${r.status}`);
        e.ressource = (await r.text()).replace(/\r\n/g, "\n");
        if (e.zuletzt) this.Spiegeln(e.b.name, e.zuletzt);
      }),
    );
  }

  // The keyboard focus into a control, as the logic asks.
  Fokus(name: string): void {
    const e = this.elemente.get(name);
    const ziel = e?.eingabe ?? e?.box;
    if (ziel && !e!.box.hidden) ziel.focus();
  }

  // A window turning visible focuses its first control in tab order.
  Erstfokus(): void {
    this.Tabfolge()[0]?.focus();
  }

  private Eltern(s: SteuerBeschreibung): HTMLElement {
    return (s.eltern && this.elemente.get(s.eltern)?.box) || this.flaeche;
  }

  private Bauen(s: SteuerBeschreibung): void {
    const e: Element = { b: s, box: document.createElement("div") };
    let box: HTMLElement;
    // The round itself is kept by the window (see the constructor).
    const tab = s.fokus === "Tab" ? 0 : -1;
    switch (s.art) {
      case "Knopf": {
        const k = document.createElement("button");
        k.type = "button";
        k.addEventListener("click", () => this.senden(this.name, s.name, "klick", ""));
        // A button that never takes the focus leaves it where it was when clicked.
        if (s.fokus === "Keiner") k.addEventListener("mousedown", (ev) => ev.preventDefault());
        box = k;
        e.eingabe = k;
        e.textTeil = k;
        break;
      }
      case "Auswahl": {
        box = document.createElement("div");
        box.className = "auswahl";
        const liste = document.createElement("select");
        liste.addEventListener("change", () => this.senden(this.name, s.name, "auswahl", String(liste.selectedIndex)));
        e.auswahl = liste;
        if (s.editierbar) {
          // Typed text goes to the logic as it is typed, as on the desktop.
          const feld = document.createElement("input");
          feld.type = "text";
          feld.addEventListener("input", (ev) => {
            // Typing completes to the first item that begins with the typed
            // letters, the rest marked so that the next letter replaces it (as
            // the boxes of the desktop toolkit the planner was made for do);
            // the logic gets the completed text. Deleting completes nothing.
            const getippt = feld.value;
            if ((ev as InputEvent).inputType === "insertText" && getippt !== "" && feld.selectionEnd === getippt.length) {
              const klein = getippt.toLocaleLowerCase("de");
              const treffer = [...liste.options].map((o) => o.text).find((t) => t.toLocaleLowerCase("de").startsWith(klein));
              if (treffer !== undefined) {
                feld.value = treffer;
                feld.setSelectionRange(getippt.length, treffer.length);
              }
            }
            this.senden(this.name, s.name, "aenderung", feld.value);
          });
          feld.addEventListener("keydown", (ev) => {
            if (ev.ctrlKey || ev.metaKey || ev.shiftKey) return;
            if ((ev.key === "ArrowDown" || ev.key === "ArrowUp") && ev.altKey) {
              ev.preventDefault();
              Aufklappen(liste);
            } else if (ev.key === "ArrowDown" || ev.key === "ArrowUp") {
              // The arrow keys step through the list, as in the desktop's box.
              ev.preventDefault();
              const jetzt = e.zuletzt?.index ?? -1;
              const neu = ev.key === "ArrowDown" ? jetzt + 1 : jetzt - 1;
              if (neu >= 0 && neu < liste.options.length && neu !== jetzt) {
                this.senden(this.name, s.name, "auswahl", String(neu));
              }
            }
          });
          // A tap or click on the text shows the list; typing then picks from it by its letters.
          feld.addEventListener("click", () => {
            if (!feld.readOnly && !liste.disabled) Aufklappen(liste);
          });
          liste.tabIndex = -1;
          box.append(feld, liste);
          e.eingabe = feld;
        } else {
          box.append(liste);
          e.eingabe = liste;
        }
        break;
      }
      case "Kasten": {
        box = document.createElement("label");
        box.className = "kasten";
        const haken = document.createElement("input");
        haken.type = "checkbox";
        haken.checked = s.markiert;
        haken.addEventListener("change", () => this.senden(this.name, s.name, "markierung", haken.checked ? "1" : "0"));
        const t = document.createElement("span");
        box.append(haken, t);
        e.eingabe = haken;
        e.textTeil = t;
        break;
      }
      case "Feld": {
        const f = document.createElement("input");
        f.type = "text";
        f.readOnly = s.nurLesen;
        f.addEventListener("input", () => this.senden(this.name, s.name, "aenderung", f.value));
        box = f;
        e.eingabe = f;
        break;
      }
      case "Memo": {
        const m = document.createElement("textarea");
        m.readOnly = s.nurLesen;
        m.wrap = s.umbruch ? "soft" : "off";
        m.style.overflowY = s.rollbalken === "Immer" ? "scroll" : s.rollbalken === "Keine" ? "hidden" : "auto";
        box = m;
        e.eingabe = m;
        break;
      }
      case "Liste": {
        const l = document.createElement("select");
        l.size = 2;
        l.addEventListener("change", () => this.senden(this.name, s.name, "auswahl", String(l.selectedIndex)));
        box = l;
        e.eingabe = l;
        break;
      }
      case "Tafel":
        box = document.createElement("div");
        box.className = s.rahmen ? "tafel rahmen" : "tafel";
        break;
      case "Bild": {
        box = document.createElement("div");
        box.className = "bild";
        if (s.bild) box.style.backgroundImage = `url("bilder/${s.bild}.png")`;
        break;
      }
      case "Zeichenflaeche": {
        const c = document.createElement("canvas");
        c.width = s.breite;
        c.height = s.hoehe;
        box = c;
        break;
      }
      default: {
        box = document.createElement("div");
        box.className = "label";
        if (s.umbruch) box.classList.add("umbruch");
        e.textTeil = box;
      }
    }
    box.id = FreieId(this.name, s.name);
    box.dataset.steuer = s.name;
    box.classList.add("steuer", `art-${s.art}`);
    const st = box.style;
    st.left = `${s.x}px`;
    st.top = `${s.y}px`;
    if (s.breite > 0) st.width = `${s.breite}px`;
    if (s.hoehe > 0) st.height = `${s.hoehe}px`;
    if (s.schrift.pixel > 0) st.fontSize = `${s.schrift.pixel}px`;
    if (s.schrift.familie) st.fontFamily = `"${s.schrift.familie}"`;
    if (s.schrift.fett) st.fontWeight = "bold";
    const ziel = e.eingabe ?? box;
    if (ziel instanceof HTMLElement) ziel.tabIndex = tab;
    e.box = box;
    this.Zugang(e);
    this.elemente.set(s.name, e);
    this.Eltern(s).appendChild(box);
    this.Spiegeln(s.name, {
      text: s.text,
      eintraege: s.eintraege,
      index: -1,
      markiert: s.markiert,
      hinweis: s.hinweis,
      sichtbar: s.sichtbar,
      aktiv: s.aktiv,
      breite: 0,
      farbe: s.farbe,
      schriftfarbe: s.schriftfarbe,
      eintragHinweise: [],
    });
  }

  // The name, role and description a screen reader gives the control.
  private Zugang(e: Element): void {
    const s = e.b;
    const z = s.zugang;
    const ziel = e.eingabe ?? e.box;
    // A button or box named by its own caption keeps the name the caption gives
    // it, also when the logic changes the caption.
    const eigen = (s.art === "Knopf" || s.art === "Kasten") && z.name === s.text.trim();
    if (z.name && BEDIENBAR.has(s.art) && !eigen) {
      ziel.setAttribute("aria-label", z.name);
      if (e.auswahl && e.auswahl !== ziel) e.auswahl.setAttribute("aria-label", z.name);
    }
    if (z.beschreibung && z.beschreibung !== z.name) ziel.setAttribute("aria-description", z.beschreibung);
    switch (s.art) {
      case "Tafel":
        if (z.name) {
          e.box.setAttribute("role", "group");
          e.box.setAttribute("aria-label", z.name);
        }
        break;
      case "Zeichenflaeche":
        e.box.setAttribute("role", "img");
        break;
      case "Bild":
        e.box.setAttribute("aria-hidden", "true");
        break;
      default:
        break;
    }
  }

  // The grid as a table: rows and cells around the controls, which keep their
  // places (rows and cells are boxes of no size at the window's origin), with
  // the visible captions as row and column headers and spoken ones where the
  // screen shows none.
  private TabelleBauen(): void {
    const t = this.beschreibung.tabelle;
    if (!t || !t.name) return;
    const drin = [...this.elemente.values()].filter((e) => e.b.zugang.zeile >= 0 && e.b.zugang.spalte >= 0);
    const erstes = drin[0];
    if (!erstes) return;
    this.tabelle?.remove();
    const tabelle = document.createElement("div");
    this.tabelle = tabelle;
    tabelle.className = "zugangstabelle";
    tabelle.setAttribute("role", "table");
    tabelle.setAttribute("aria-label", t.name);
    erstes.box.before(tabelle);
    const unsichtbar = (rolle: string, text: string) => {
      const k = document.createElement("span");
      k.className = "nur-vorlesen";
      k.setAttribute("role", rolle);
      k.textContent = text;
      return k;
    };
    for (let r = 0; r < t.zeilen.length; ++r) {
      const zeile = document.createElement("div");
      zeile.className = "zugangszeile";
      zeile.setAttribute("role", "row");
      for (let c = 0; c < t.spalten.length; ++c) {
        const hier = drin.filter((e) => e.b.zugang.zeile === r && e.b.zugang.spalte === c);
        if (r === 0 || c === 0) {
          const rolle = r === 0 ? "columnheader" : "rowheader";
          // Within the table's size: the loops run over these lists.
          const text = (r === 0 ? t.spalten[c] : t.zeilen[r]) ?? "";
          if (hier.length === 0) {
            zeile.appendChild(unsichtbar(rolle, text));
            continue;
          }
          for (const e of hier) {
            e.box.setAttribute("role", rolle);
            // The row's caption in full words; a column header reads as it shows.
            if (r > 0) e.box.setAttribute("aria-label", text);
            zeile.appendChild(e.box);
          }
          continue;
        }
        const zelle = document.createElement("div");
        zelle.className = "zugangszelle";
        zelle.setAttribute("role", "cell");
        for (const e of hier) zelle.appendChild(e.box);
        zeile.appendChild(zelle);
      }
      tabelle.appendChild(zeile);
    }
  }

  // The grid leaves its table (its controls go into the small-screen layout's
  // cards): the captions are no row or column headers there.
  TabelleAufheben(): void {
    for (const e of this.elemente.values()) {
      if (e.b.zugang.zeile < 0 || e.b.art !== "Label") continue;
      e.box.removeAttribute("role");
      e.box.removeAttribute("aria-label");
    }
    this.tabelle?.remove();
    this.tabelle = undefined;
  }

  // Reported controls whose text changed or that turned visible since the last read.
  private readonly zuMelden = new Set<Element>();
  private tabelle?: HTMLElement;
  private Melden(e: Element, v: Steuer): void {
    if (!e.b.zugang.meldet || !v.sichtbar) return;
    const vorher = e.zuletzt;
    if (MeldeText(e, v) && (!vorher || MeldeText(e, vorher) !== MeldeText(e, v) || !vorher.sichtbar)) this.zuMelden.add(e);
  }

  // Whether the logic shows the control: it and every panel it sits on.
  private Gezeigt(e: Element | undefined): boolean {
    for (let x = e; x; x = x.b.eltern ? this.elemente.get(x.b.eltern) : undefined) {
      if (!(x.zuletzt?.sichtbar ?? x.b.sichtbar)) return false;
    }
    return true;
  }

  // Reads out what the reported controls now show, once the whole window is mirrored.
  private Vorlesen(): void {
    const texte = [...this.zuMelden].filter((e) => this.Gezeigt(e) && e.zuletzt).map((e) => MeldeText(e, e.zuletzt!));
    this.zuMelden.clear();
    if (texte.length > 0) this.vorlesen.textContent = texte.join("\n");
  }

  // Copies one control's view state into its element.
  Spiegeln(name: string, v: Steuer): void {
    const e = this.elemente.get(name);
    if (!e) return;
    const s = e.b;
    const box = e.box;
    this.Melden(e, v);
    box.hidden = !v.sichtbar;
    const sf = FarbeCss(v.schriftfarbe) ?? "";
    if (e.eingabe) e.eingabe.disabled = !v.aktiv;
    // A disabled caption in a colour of its own keeps it, as on the desktop (the deselection captions).
    else box.classList.toggle("inaktiv", !v.aktiv && !sf);
    if (e.auswahl) e.auswahl.disabled = !v.aktiv;
    box.title = v.hinweis;
    box.style.width = v.breite > 0 ? `${v.breite}px` : s.breite > 0 ? `${s.breite}px` : "";
    // The colour only: a picture's image stays.
    box.style.backgroundColor = FarbeCss(v.farbe) ?? "";
    box.style.color = sf;
    if (e.eingabe && e.eingabe !== box) e.eingabe.style.color = sf;

    const listeNeu = !e.zuletzt || e.zuletzt.eintraege.join("\n") !== v.eintraege.join("\n");
    switch (s.art) {
      case "Auswahl": {
        const l = e.auswahl!;
        if (listeNeu) ListeFuellen(l, v.eintraege);
        l.selectedIndex = v.index;
        HinweiseSetzen(l, v.eintragHinweise);
        const f = e.eingabe;
        if (f instanceof HTMLInputElement) {
          if (f.value !== v.text) f.value = v.text;
        } else if (v.index < 0) {
          // A fixed box whose text matches no item shows that text alone.
          l.selectedIndex = -1;
        }
        break;
      }
      case "Liste": {
        const l = e.eingabe as HTMLSelectElement;
        const zeilen = v.eintraege.length > 0 || !e.ressource ? v.eintraege : e.ressource.split("\n");
        if (listeNeu || l.options.length !== zeilen.length) ListeFuellen(l, zeilen);
        l.selectedIndex = v.index;
        break;
      }
      case "Memo": {
        const m = e.eingabe as HTMLTextAreaElement;
        const t = v.eintraege.length > 0 ? v.eintraege.join("\n") : v.text || e.ressource || "";
        if (m.value !== t) m.value = t;
        break;
      }
      case "Feld": {
        const f = e.eingabe as HTMLInputElement;
        if (f.value !== v.text) f.value = v.text;
        break;
      }
      case "Kasten":
        (e.eingabe as HTMLInputElement).checked = v.markiert;
        e.textTeil!.textContent = v.text;
        break;
      case "Tafel":
      case "Bild":
      case "Zeichenflaeche":
        break;
      default:
        if (e.textTeil && e.textTeil.textContent !== v.text) e.textTeil.textContent = v.text;
    }
    e.zuletzt = v;
  }

  // The control the student just used shows the logic's state again even when
  // that did not change (a refused tick, typed text the logic did not take):
  // its element changed under the student's hand, not through the logic.
  Nachziehen(name: string): void {
    const e = this.elemente.get(name);
    if (e?.zuletzt) this.Spiegeln(name, e.zuletzt);
  }

  // Mirrors what changed since the last read (all controls the first time).
  Aktualisieren(k: Kurslotse, alle = false): void {
    const a = k.ansicht(this.name, !alle);
    for (const [n, v] of Object.entries(a)) this.Spiegeln(n, v);
    this.Vorlesen();
  }
}

// The text a reported control reads out: a memo's lines or the control's text.
function MeldeText(e: Element, v: Steuer): string {
  return e.b.art === "Memo" && v.eintraege.length > 0 ? v.eintraege.join("\n") : v.text;
}

// The browser's own list of a choice box, where it can show it on request.
function Aufklappen(l: HTMLSelectElement): void {
  try {
    l.showPicker?.();
  } catch {
    // Not allowed without a user gesture or while hidden: the list stays closed.
  }
}

function ListeFuellen(l: HTMLSelectElement, eintraege: string[]): void {
  l.replaceChildren(
    ...eintraege.map((t) => {
      const o = document.createElement("option");
      o.textContent = t;
      return o;
    }),
  );
}
