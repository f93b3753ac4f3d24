// The page: loads the planner, builds its windows from their descriptions and
// carries every event to the logic and every change back to the elements.
// Platform services (file picker, download, printing, message boxes) are the
// page's own; what they show comes from the logic.

import { Laden, modul, type FensterBeschreibung, type Kurslotse, type Antwort, type SteuerBeschreibung } from "./bruecke";
import { Fenster } from "./fenster";
import { DateiWaehlen, DateiAblegen, AblageEinrichten } from "./dateien";
import { ZettelDrucken } from "./zettel";
import { NotenflaecheEinrichten, NotenflaecheZeichnen } from "./notenflaeche";
import { MeldungZeigen } from "./meldung";
import { IstLehrerseite, LehrerleisteEinrichten } from "./stufe/lehrerleiste";
import type { Lehrerseite } from "./stufe/lehrer";

export const HAUPT = "TForm1";
export const NEBENFENSTER = ["TForm2", "TForm3", "TForm4", "TForm5"];

export interface Seite {
  k: Kurslotse;
  fenster: Map<string, Fenster>;
  rahmen: Map<string, HTMLElement>;
  ungespeichert: boolean;
  letzterZettel: Uint8Array | null;
  senden(fenster: string, steuer: string, art: string, wert: string): Antwort;
}

// Without a description (an older logic), a window is laid out as a plain list
// of its controls so that it stays usable and testable by name.
function ErsatzBeschreibung(k: Kurslotse, name: string): FensterBeschreibung {
  const steuer: SteuerBeschreibung[] = [];
  let i = 0;
  for (const [n, v] of Object.entries(k.ansicht(name, false))) {
    const art =
      v.eintraege.length > 0 || /^Wahl|Combo|^Abi(FS|De|NW|GW|Ma|Wa|Et|KM|Sp|VK|PK)|Schwerpunkt$|EntBox$|JNBox$|^Abw/.test(n)
        ? "Auswahl"
        : /But$|Button\d*$|^Button|^AbiFaecherPruefen$/.test(n)
          ? "Knopf"
          : /Box|CheckBox/.test(n)
            ? "Kasten"
            : /Edit$|Feld$/.test(n)
              ? "Feld"
              : /Memo$|^Textfeld$/.test(n)
                ? "Memo"
                : n === "Zeichenflaeche"
                  ? "Zeichenflaeche"
                  : "Label";
    steuer.push({
      name: n,
      art,
      eltern: "",
      x: 4 + (i % 6) * 210,
      y: 4 + Math.floor(i / 6) * 26,
      breite: 200,
      hoehe: 22,
      schrift: { familie: "Tahoma", pixel: 11, fett: false },
      farbe: null,
      schriftfarbe: null,
      text: v.text,
      hinweis: "",
      sichtbar: v.sichtbar,
      aktiv: v.aktiv,
      markiert: v.markiert,
      eintraege: v.eintraege,
      nurLesen: false,
      editierbar: art === "Auswahl",
      fokus: "Tab",
      rahmen: false,
      rollbalken: "Bedarf",
      umbruch: false,
      bild: "",
      ressource: "",
      tabFolge: i,
    });
    ++i;
  }
  return {
    name,
    titel: k.fenstertitel(name),
    breite: 1276,
    hoehe: 4 + Math.ceil(i / 6) * 26 + 8,
    schrift: { familie: "Tahoma", pixel: 11, fett: false },
    farbe: null,
    modal: false,
    steuer,
  };
}

function Skalieren(buehne: HTMLElement, b: FensterBeschreibung): void {
  // The logic runs at the reference screen; the page scales the whole window.
  const f = Math.min(window.innerWidth / b.breite, window.innerHeight / b.hoehe);
  buehne.style.transform = `scale(${f})`;
}

function Rahmen(titel: string, name: string): HTMLElement {
  const r = document.createElement("section");
  r.className = "rahmen-fenster";
  r.dataset.fenster = name;
  r.hidden = true;
  const kopf = document.createElement("header");
  const t = document.createElement("span");
  t.className = "titel";
  t.textContent = titel;
  const zu = document.createElement("button");
  zu.type = "button";
  zu.className = "schliessen";
  zu.textContent = "×";
  zu.title = "Schließen";
  zu.addEventListener("click", () => {
    r.hidden = true;
  });
  kopf.append(t, zu);
  r.appendChild(kopf);
  // Dragging by the title bar, as windows move on the desktop.
  kopf.addEventListener("pointerdown", (ev) => {
    if (ev.target !== kopf && ev.target !== t) return;
    const x0 = ev.clientX - r.offsetLeft;
    const y0 = ev.clientY - r.offsetTop;
    const ziehen = (m: PointerEvent) => {
      r.style.left = `${m.clientX - x0}px`;
      r.style.top = `${m.clientY - y0}px`;
    };
    const los = () => {
      window.removeEventListener("pointermove", ziehen);
      window.removeEventListener("pointerup", los);
    };
    window.addEventListener("pointermove", ziehen);
    window.addEventListener("pointerup", los);
  });
  return r;
}

async function Start(): Promise<void> {
  const heute = new Date();
  const k = await Laden(heute);
  (window as unknown as { kurslotseHeute: () => number[] }).kurslotseHeute = () => [
    heute.getDate(),
    heute.getMonth() + 1,
    heute.getFullYear(),
  ];
  const buehne = document.getElementById("buehne")!;
  const seite: Seite = {
    k,
    fenster: new Map(),
    rahmen: new Map(),
    ungespeichert: false,
    letzterZettel: null,
    senden: () => ({ ok: false, meldungen: [] }),
  };

  const nachEreignis = (a: Antwort) => {
    for (const f of seite.fenster.values()) f.Aktualisieren(k);
    for (const [name, r] of seite.rahmen) r.hidden = !k.sichtbar(name);
    const titel = k.fenstertitel(HAUPT);
    if (titel) document.title = titel;
    NotenflaecheZeichnen(seite);
    for (const m of a.meldungen) MeldungZeigen(m);
  };

  let lehrer: Lehrerseite | null = null;
  seite.senden = (fenster, steuer, art, wert) => {
    // The platform's part of some commands comes first (the file picker) or after (download, PDF).
    const a = k.ereignis(fenster, steuer, art, wert);
    // A scan's automatic save goes on into the teacher's folder.
    if (lehrer) void lehrer.abgleichen();
    if (art !== "aktivierung" && art !== "bewegung" && fenster === HAUPT) seite.ungespeichert = true;
    nachEreignis(a);
    const datei = k.dateiNehmen();
    if (datei) {
      seite.ungespeichert = false;
      void DateiAblegen(datei.name, datei.bytes);
    }
    if (k.zettelBereit()) {
      void ZettelDrucken(k).then((b) => {
        seite.letzterZettel = b;
      });
    }
    // "Öffnen" (and the return from the chooser's "In anderen Verzeichnissen
    // suchen") asked for the open dialog: the file picker, then "Öffnen" with the file.
    if (a.dialog === "oeffnen") {
      void DateiWaehlen().then((d) => {
        if (!d) return;
        k.dateiGeben(d.name, d.bytes);
        seite.senden(HAUPT, "Button3", "klick", "");
        seite.ungespeichert = false;
      });
    }
    return a;
  };

  // "Öffnen" goes to the logic first: in teacher mode it shows the student
  // chooser; otherwise the logic asks for the file picker (a.dialog above).
  const weiter = (fenster: string, steuer: string, art: string, wert: string) => {
    seite.senden(fenster, steuer, art, wert);
  };

  const haupt = new Fenster(k.beschreibung(HAUPT) ?? ErsatzBeschreibung(k, HAUPT), weiter, buehne);
  seite.fenster.set(HAUPT, haupt);
  const ebene = document.getElementById("fenster")!;
  for (const name of NEBENFENSTER) {
    const b = k.beschreibung(name) ?? ErsatzBeschreibung(k, name);
    const r = Rahmen(k.fenstertitel(name) || b.titel, name);
    ebene.appendChild(r);
    seite.rahmen.set(name, r);
    seite.fenster.set(name, new Fenster(b, weiter, r));
  }
  NotenflaecheEinrichten(seite);
  AblageEinrichten((d) => {
    k.dateiGeben(d.name, d.bytes);
    seite.senden(HAUPT, "Button3", "klick", "");
    seite.ungespeichert = false;
  });

  Skalieren(buehne, haupt.beschreibung);
  window.addEventListener("resize", () => Skalieren(buehne, haupt.beschreibung));
  window.addEventListener("beforeunload", (ev) => {
    if (!seite.ungespeichert) return;
    ev.preventDefault();
    ev.returnValue = "";
  });
  if (IstLehrerseite() && modul) {
    lehrer = LehrerleisteEinrichten({
      modul,
      wurzel: "/kurslotse/stufe",
      waehlen: (w) => {
        nachEreignis(k.stufeWaehlen(w));
        for (const f of seite.fenster.values()) f.Aktualisieren(k, true);
      },
    });
    (window as unknown as { kurslotseLehrer: Lehrerseite }).kurslotseLehrer = lehrer;
  }
  for (const f of seite.fenster.values()) f.Aktualisieren(k, true);
  nachEreignis({ ok: true, meldungen: [] });
  document.body.classList.add("bereit");
  (window as unknown as { kurslotse: Seite }).kurslotse = seite;

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => undefined);
  }
}

Start().catch((e: unknown) => {
  const m = document.getElementById("laden");
  if (m) m.textContent = `Kurslotse konnte nicht gestartet werden: ${String(e)}`;
  console.error(e);
});
