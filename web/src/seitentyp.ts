// The page as its parts see it (the grade table, the small-screen form): the
// planner, its windows and how an event reaches the logic. seite.ts builds it.
import type { Antwort, Kurslotse } from "./bruecke-typen";
import type { Fenster } from "./fenster";

export interface Seite {
  k: Kurslotse;
  fenster: Map<string, Fenster>;
  rahmen: Map<string, HTMLElement>;
  letzterZettel: Uint8Array | null;
  meldungen: string[];
  senden(fenster: string, steuer: string, art: string, wert: string): Antwort;
  // Mirrors every window after a change made outside an event (e.g. the teachers' pages).
  aktualisieren(): void;
  // Settles when the texts from resource files (the info centre) are in their controls.
  ressourcen: Promise<void>;
  // Settles once the guidance of the last change is on the screen (it follows
  // the change in a task of its own).
  hinweise: Promise<void>;
}
