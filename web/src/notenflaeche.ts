// The grade table on a canvas: the logic draws it onto a recording surface of
// the canvas's size, the calls are replayed here; clicks and moves go back to
// the logic's hit test in the same pixels.

import type { Aufzeichnung, Farbe, NotenInWorten } from "./bruecke-typen";
import { FarbeCss } from "./fenster";
import type { Seite } from "./seitentyp";
import { NotenFormular, type Notenort } from "./klein/notenformular";

// Where the table is drawn: the window whose description has the drawing surface, and its name.
function Ort(seite: Seite): Notenort | null {
  for (const [fenster, f] of seite.fenster) {
    const s = f.beschreibung.steuer.find((b) => b.art === "Zeichenflaeche");
    if (s) return { fenster, steuer: s.name };
  }
  return null;
}
let ort: Notenort | null = null;

// Point sizes are for a 96-dpi screen, as the desktop's.
function CssSchrift(familie: string, punkt: number, fett: boolean): string {
  return `${fett ? "bold " : ""}${(punkt * 96) / 72}px "${familie}"`;
}

function Leinwand(seite: Seite): HTMLCanvasElement | null {
  const e = ort && seite.fenster.get(ort.fenster)?.Element(ort.steuer);
  return e instanceof HTMLCanvasElement ? e : null;
}

// The form that stands for the table in the small-screen layout.
let formular: NotenFormular | null = null;

export function NotenflaecheEinrichten(seite: Seite): void {
  ort = Ort(seite);
  const c = Leinwand(seite);
  if (!c || !ort) return;
  const { fenster, steuer } = ort;
  formular = new NotenFormular(seite, ort);
  c.before(formular.wurzel, formular.ergebnis);
  // In the logic's pixels: the small-screen layout shows the table narrower than it is drawn.
  const punkt = (e: MouseEvent) => {
    const fx = c.clientWidth > 0 ? c.width / c.clientWidth : 1;
    const fy = c.clientHeight > 0 ? c.height / c.clientHeight : 1;
    return `${Math.round(e.offsetX * fx)},${Math.round(e.offsetY * fy)}`;
  };
  c.addEventListener("mousedown", (e) => seite.senden(fenster, steuer, "maus", punkt(e)));
  c.addEventListener("mousemove", (e) => seite.senden(fenster, steuer, "bewegung", punkt(e)));
  TextTabelleEinrichten(seite, c, ort);
}

// The grade table in words beside the drawing: a table with the same rows,
// half-years, marks and counted marks, read by screen readers. Its cells are
// buttons that put the input marker there (as a click on the drawing does);
// the point buttons then enter the mark. It shows over the drawing while the
// keyboard focus is in it, so that a sighted keyboard user sees where it is.
const textTabellen = new WeakMap<HTMLCanvasElement, { tabelle: HTMLTableElement; text: HTMLElement; zuletzt: string }>();

function TextTabelleEinrichten(seite: Seite, c: HTMLCanvasElement, { fenster, steuer }: Notenort): void {
  const tabelle = document.createElement("table");
  tabelle.id = "NotentabelleText";
  tabelle.className = "notentext";
  tabelle.style.left = c.style.left;
  tabelle.style.top = c.style.top;
  tabelle.style.width = `${c.width}px`;
  tabelle.style.maxHeight = `${c.height}px`;
  const text = document.createElement("div");
  text.id = "NotenErgebnis";
  text.className = "nur-vorlesen";
  text.setAttribute("role", "status");
  text.setAttribute("aria-live", "polite");
  c.after(tabelle, text);
  textTabellen.set(c, { tabelle, text, zuletzt: "" });
  // Where the drawing stands in the Tab round: the table's cells, or on a small
  // screen (where the form stands for the drawing and the table) the form's choices.
  seite.fenster
    .get(fenster)
    ?.ZusatzTabfolge(steuer, () =>
      document.body.classList.contains("klein") ? (formular?.Tabhalte() ?? []) : [...tabelle.querySelectorAll<HTMLElement>("button:not([disabled])")],
    );
  tabelle.addEventListener("click", (ev) => {
    const k = (ev.target as HTMLElement).closest("button");
    if (!k || !k.dataset.ort) return;
    seite.senden(fenster, steuer, "maus", k.dataset.ort);
    // The marker may skip on to the next taken cell: the focus follows it.
    tabelle.querySelector<HTMLElement>('button[aria-current="true"]')?.focus();
  });
}

function TextTabelleFuellen(seite: Seite, c: HTMLCanvasElement): void {
  const t = textTabellen.get(c);
  if (!t) return;
  const w: NotenInWorten = seite.k.notentext(c.width, c.height);
  const fokus = t.tabelle.contains(document.activeElement) ? (document.activeElement as HTMLElement).dataset.ort : undefined;
  const kopf = document.createElement("thead");
  const kz = kopf.insertRow();
  for (const s of w.spalten) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = s;
    kz.appendChild(th);
  }
  const rumpf = document.createElement("tbody");
  for (const z of w.zeilen) {
    const tr = rumpf.insertRow();
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = z.fach;
    tr.appendChild(th);
    tr.insertCell().textContent = z.art;
    for (const zelle of z.zellen) {
      const td = tr.insertCell();
      if (!zelle.belegt) continue;
      const k = document.createElement("button");
      k.type = "button";
      k.dataset.ort = `${zelle.x},${zelle.y}`;
      k.textContent = zelle.note || "–";
      k.setAttribute("aria-label", [zelle.name, zelle.note || "keine Note", zelle.wertung].filter((x) => x).join(", "));
      if (zelle.marke) k.setAttribute("aria-current", "true");
      if (zelle.wertung === "gewertet") td.className = "gewertet";
      td.appendChild(k);
    }
    tr.insertCell().textContent = z.schnitt;
  }
  const titel = document.createElement("caption");
  titel.textContent = w.ueberschrift;
  t.tabelle.replaceChildren(titel, kopf, rumpf);
  if (fokus) t.tabelle.querySelector<HTMLElement>(`button[data-ort="${fokus}"]`)?.focus();
  // The text below the drawn table (instructions, the result) is read out when it changes.
  const neu = w.text.join("\n");
  if (neu !== t.zuletzt) {
    t.zuletzt = neu;
    t.text.textContent = neu;
  }
}

export function Abspielen(g: CanvasRenderingContext2D, a: Aufzeichnung): void {
  let hintergrund: string | null = null;
  let schriftFarbe = "#000";
  g.textBaseline = "alphabetic";
  g.lineCap = "square";
  for (const c of a.aufrufe) {
    switch (c.art) {
      case "schrift":
        g.font = CssSchrift(c.name, c.punkt, c.fett);
        schriftFarbe = FarbeCss(c.farbe) ?? "#000";
        break;
      case "text": {
        const t = c.text;
        if (!t) break;
        const m = g.measureText(t);
        const x = c.x, y = c.y;
        if (hintergrund) {
          g.fillStyle = hintergrund;
          g.fillRect(x, y, m.width, m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
        }
        g.fillStyle = schriftFarbe;
        g.fillText(t, x, y + m.fontBoundingBoxAscent);
        break;
      }
      case "hintergrund":
        hintergrund = c.deckend ? FarbeCss(c.farbe) : null;
        break;
      case "stift":
        g.strokeStyle = FarbeCss(c.farbe) ?? "#000";
        g.lineWidth = c.breite > 0 ? c.breite : 1;
        break;
      case "linie":
        g.beginPath();
        g.moveTo(c.x1 + 0.5, c.y1 + 0.5);
        g.lineTo(c.x2 + 0.5, c.y2 + 0.5);
        g.stroke();
        break;
      case "rechteck":
        g.fillStyle = FarbeCss(c.farbe) ?? "#fff";
        g.fillRect(c.x1, c.y1, c.x2 - c.x1, c.y2 - c.y1);
        break;
      case "bild":
        break;
    }
  }
}

export function NotenflaecheZeichnen(seite: Seite): void {
  const c = Leinwand(seite);
  if (!c || !ort || seite.rahmen.get(ort.fenster)?.hidden) return;
  if (document.body.classList.contains("klein")) {
    formular?.Zeigen();
    return;
  }
  formular?.Verbergen();
  TextTabelleFuellen(seite, c);
  const g = c.getContext("2d");
  if (!g) return;
  const messen = (familie: string, punkt: number, fett: boolean, text: string) => {
    g.font = CssSchrift(familie, punkt, fett);
    return g.measureText(text).width;
  };
  Abspielen(g, seite.k.notentabelle(c.width, c.height, messen));
}
