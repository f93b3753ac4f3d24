// The grade table for touch screens: instead of the drawn table with its red
// marker and the sixteen small point buttons, one card per course with a
// points choice for each half-year and exam it has, and the text under the
// table as text. Everything shown comes from the logic's form of the table
// (names, kinds, colours, marks, the choices' captions, the text block); a
// choice is sent as the desktop's two steps: the marker onto that cell, then
// the point button of that many points.

import type { Notenformular, Textlauf } from "../bruecke-typen";
import { FarbeCss } from "../fenster";
import type { Seite } from "../seitentyp";

// Where the logic takes the table's events (the drawing surface and its window).
export interface Notenort {
  fenster: string;
  steuer: string;
}

interface Wahl {
  liste: HTMLSelectElement;
  huelle: HTMLElement;
}

export class NotenFormular {
  readonly wurzel: HTMLElement;
  readonly ergebnis: HTMLElement;
  private readonly kopf: HTMLElement;
  private readonly karten: HTMLElement;
  private bauart = "";
  private wahlen: (Wahl | null)[][] = [];
  // The text block as last shown: the live region changes (and is read out) only when it does.
  private text = "";

  constructor(
    private readonly seite: Seite,
    private readonly ort: Notenort,
  ) {
    this.wurzel = document.createElement("div");
    this.wurzel.id = "notenformular";
    this.wurzel.hidden = true;
    this.kopf = document.createElement("p");
    this.kopf.className = "notenkopf";
    this.karten = document.createElement("div");
    this.wurzel.append(this.kopf, this.karten);
    this.ergebnis = document.createElement("div");
    this.ergebnis.id = "notenergebnis";
    this.ergebnis.hidden = true;
    this.ergebnis.setAttribute("aria-live", "polite");
  }

  Verbergen(): void {
    this.wurzel.hidden = true;
    this.ergebnis.hidden = true;
  }

  Zeigen(): void {
    const fo = this.seite.k.notenformular();
    this.wurzel.hidden = false;
    this.ergebnis.hidden = false;
    if (this.kopf.textContent !== fo.kopf) this.kopf.textContent = fo.kopf;
    // The cards are built again only when the table's courses or cells change;
    // otherwise a choice keeps its element (and the focus) and only its state changes.
    const bauart = JSON.stringify([fo.spalten, fo.schnittKopf, fo.punkte, fo.zeilen.map((z) => [z.fach, z.art, z.zellen.map((c) => c.genommen)])]);
    if (bauart !== this.bauart) {
      this.bauart = bauart;
      this.Bauen(fo);
    }
    fo.zeilen.forEach((z, k) => {
      const karte = this.karten.children[k] as HTMLElement;
      const schnitt = karte.querySelector<HTMLElement>(".schnitt")!;
      schnitt.textContent = z.schnitt ? `${fo.schnittKopf}: ${z.schnitt}` : "";
      schnitt.hidden = !z.schnitt;
      z.zellen.forEach((c, j) => {
        const w = this.wahlen[k]?.[j];
        if (!w) return;
        w.liste.value = String(c.note);
        w.liste.disabled = !fo.eingabe;
        // Named as the table in words names the cell, with what its colour says.
        const name = [c.name, c.wertung].filter((x) => x).join(", ");
        if (w.liste.getAttribute("aria-label") !== name) w.liste.setAttribute("aria-label", name);
        w.huelle.style.backgroundColor = FarbeCss(c.farbe) ?? "";
        w.huelle.classList.toggle("marke", c.marke);
      });
    });
    const text = JSON.stringify(fo.text);
    if (text !== this.text) {
      this.text = text;
      this.ergebnis.replaceChildren(...fo.text.map((zeile) => Zeile(zeile)));
    }
  }

  // The choices the keyboard reaches now, in the cards' order (the window's Tab round takes them).
  Tabhalte(): HTMLElement[] {
    if (this.wurzel.hidden) return [];
    return this.wahlen.flat().flatMap((w) => (w && !w.liste.disabled ? [w.liste] : []));
  }

  private Bauen(fo: Notenformular): void {
    this.wahlen = [];
    this.karten.replaceChildren(
      ...fo.zeilen.map((z, k) => {
        const karte = document.createElement("section");
        karte.className = "karte notenzeile";
        // A card is read as one group named by its subject, kind and average.
        karte.setAttribute("role", "group");
        const titel = document.createElement("div");
        titel.className = "notentitel";
        titel.id = `Notentitel_${k + 1}`;
        karte.setAttribute("aria-labelledby", titel.id);
        const fach = document.createElement("span");
        fach.className = "fach";
        fach.textContent = z.fach;
        fach.style.backgroundColor = FarbeCss(z.gruppe) ?? "";
        const art = document.createElement("span");
        art.className = z.pruefung ? "art pruefung" : "art";
        art.textContent = z.art;
        const schnitt = document.createElement("span");
        schnitt.className = "schnitt";
        titel.append(fach, art, schnitt);
        const zellen = document.createElement("div");
        zellen.className = "notenzellen";
        const reihe: (Wahl | null)[] = [];
        z.zellen.forEach((c, j) => {
          if (!c.genommen) {
            reihe.push(null);
            return;
          }
          const huelle = document.createElement("label");
          huelle.className = "notenzelle";
          const name = document.createElement("span");
          name.textContent = fo.spalten[j] ?? "";
          const liste = document.createElement("select");
          liste.id = `Note_${k + 1}_${j + 1}`;
          const leer = document.createElement("option");
          leer.value = "-1";
          leer.disabled = true;
          leer.hidden = true;
          liste.append(
            leer,
            ...fo.punkte.map((p) => {
              const o = document.createElement("option");
              o.value = String(p.punkte);
              o.textContent = p.text;
              o.dataset.steuer = p.steuer;
              return o;
            }),
          );
          liste.addEventListener("change", () => {
            const steuer = liste.selectedOptions[0]?.dataset.steuer;
            if (!steuer) return;
            this.seite.senden(this.ort.fenster, this.ort.steuer, "zelle", `${j + 1},${k + 1}`);
            this.seite.senden(this.ort.fenster, steuer, "klick", "");
          });
          huelle.append(name, liste);
          zellen.appendChild(huelle);
          reihe.push({ liste, huelle });
        });
        this.wahlen.push(reihe);
        karte.append(titel, zellen);
        return karte;
      }),
    );
  }
}

function Zeile(laeufe: Textlauf[]): HTMLElement {
  const p = document.createElement("p");
  for (const l of laeufe) {
    const s = document.createElement("span");
    s.textContent = l.text;
    s.style.color = FarbeCss(l.farbe) ?? "";
    if (l.grund) s.style.backgroundColor = FarbeCss(l.grund) ?? "";
    if (l.fett) s.style.fontWeight = "bold";
    p.appendChild(s);
  }
  return p;
}
