// The page: loads the planner, builds its windows from their descriptions and
// carries every event to the logic and every change back to the elements.
// Platform services (file picker, download, printing, message boxes) are the
// page's own; what they show comes from the logic.

import { Laden, modul, type Antwort, type FensterBeschreibung, type Kurslotse } from "./bruecke";
import { Fenster } from "./fenster";
import { DateiWaehlen, DateiAblegen, AblageEinrichten } from "./dateien";
import { ZettelDrucken } from "./zettel";
import { NotenflaecheEinrichten, NotenflaecheZeichnen } from "./notenflaeche";
import { MeldungZeigen } from "./meldung";
import { IstLehrerseite, LehrerleisteEinrichten } from "./stufe/lehrerleiste";
import type { Lehrerseite } from "./stufe/lehrer";

export const HAUPT = "TForm1";

export interface Seite {
  k: Kurslotse;
  fenster: Map<string, Fenster>;
  rahmen: Map<string, HTMLElement>;
  letzterZettel: Uint8Array | null;
  meldungen: string[];
  senden(fenster: string, steuer: string, art: string, wert: string): Antwort;
  // Mirrors every window after a change made outside an event (e.g. the teachers' pages).
  aktualisieren(): void;
}

function Skalieren(buehne: HTMLElement, b: FensterBeschreibung): void {
  // The logic runs at the reference screen; the page scales the whole window.
  const f = Math.min(window.innerWidth / b.breite, window.innerHeight / b.hoehe);
  buehne.style.transform = `scale(${f})`;
}

function Rahmen(titel: string, name: string, schliessen: () => void): HTMLElement {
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
  zu.addEventListener("click", schliessen);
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
  const stimmt = k.stimmigkeit();
  if (stimmt.length > 0) throw new Error(stimmt.join("\n"));

  const buehne = document.getElementById("buehne")!;
  const seite: Seite = {
    k,
    fenster: new Map(),
    rahmen: new Map(),
    letzterZettel: null,
    meldungen: [],
    senden: () => ({ ok: false, meldungen: [], fokus: null, dialog: "" }),
    aktualisieren: () => undefined,
  };

  const Stand = () => k.satz().join(",");
  let stand = Stand();

  const nachEreignis = (a: Antwort) => {
    for (const f of seite.fenster.values()) f.Aktualisieren(k);
    for (const [name, r] of seite.rahmen) {
      const offen = k.sichtbar(name);
      if (offen && r.hidden) {
        r.hidden = false;
        seite.fenster.get(name)?.Erstfokus();
      } else if (!offen) {
        r.hidden = true;
      }
      const titel = r.querySelector("header .titel");
      if (titel) titel.textContent = k.fenstertitel(name);
    }
    const titel = k.fenstertitel(HAUPT);
    if (titel) document.title = titel;
    NotenflaecheZeichnen(seite);
    if (a.fokus) seite.fenster.get(a.fokus[0])?.Fokus(a.fokus[1]);
    for (const m of a.meldungen) {
      seite.meldungen.push(m.text);
      void MeldungZeigen(m.text, m.titel);
    }
  };
  seite.aktualisieren = () => nachEreignis({ ok: true, meldungen: [], fokus: null, dialog: "" });

  let lehrer: Lehrerseite | null = null;
  seite.senden = (fenster, steuer, art, wert) => {
    const a = k.ereignis(fenster, steuer, art, wert);
    // A scan's automatic save goes on into the teacher's folder.
    if (lehrer) void lehrer.abgleichen();
    const datei = k.dateiNehmen();
    if (datei) {
      stand = Stand();
      void DateiAblegen(datei.name, datei.bytes);
    }
    nachEreignis(a);
    if (k.zettelBereit()) {
      void ZettelDrucken(k).then((b) => {
        seite.letzterZettel = b;
      });
    }
    // The logic asked for the open dialog: the browser's file picker, then "Öffnen" with the file.
    if (a.dialog === "oeffnen") {
      void DateiWaehlen().then((d) => {
        if (!d) return;
        k.dateiGeben(d.name, d.bytes);
        seite.senden(HAUPT, "Button3", "klick", "");
        stand = Stand();
      });
    }
    return a;
  };
  const weiter = (fenster: string, steuer: string, art: string, wert: string) => {
    seite.senden(fenster, steuer, art, wert);
  };

  const haupt = new Fenster(k.beschreibung(HAUPT)!, weiter, buehne);
  seite.fenster.set(HAUPT, haupt);
  const ebene = document.getElementById("fenster")!;
  for (const name of k.fensternamen()) {
    if (name === HAUPT) continue;
    const b = k.beschreibung(name)!;
    const r = Rahmen(k.fenstertitel(name) || b.titel, name, () => {
      k.geschlossen(name);
      seite.aktualisieren();
    });
    ebene.appendChild(r);
    seite.rahmen.set(name, r);
    seite.fenster.set(name, new Fenster(b, weiter, r));
  }
  await Promise.all([...seite.fenster.values()].map((f) => f.RessourcenLaden()));
  NotenflaecheEinrichten(seite);
  AblageEinrichten((d) => {
    k.dateiGeben(d.name, d.bytes);
    seite.senden(HAUPT, "Button3", "klick", "");
    stand = Stand();
  });

  Skalieren(buehne, haupt.beschreibung);
  window.addEventListener("resize", () => Skalieren(buehne, haupt.beschreibung));
  // Unsaved means: the record the file would hold differs from the last one opened or saved.
  window.addEventListener("beforeunload", (ev) => {
    if (Stand() === stand) return;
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
  seite.aktualisieren();
  (window as unknown as { kurslotse: Seite }).kurslotse = seite;
  document.body.classList.add("bereit");

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => undefined);
  }
}

Start().catch((e: unknown) => {
  const m = document.getElementById("laden");
  if (m) m.textContent = `Kurslotse konnte nicht gestartet werden: ${String(e)}`;
  console.error(e);
});
