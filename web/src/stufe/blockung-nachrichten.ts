// What the page and the blocking's worker tell each other. The worker stays
// for the next run (its modules compiled once); the page ends it only to stop
// a run, and a new one writes out the plan kept from the stopped run.
import type { Aufzeichnung, Planstand } from "../bruecke-typen";

export type { Planstand };

export interface BlockungsAuftrag {
  // kurslotse-stufe's arguments (without the program name), the year group's
  // files by their path in the worker's memory, and a settings file to write first.
  args: string[];
  dateien: { pfad: string; bytes: Uint8Array }[];
  einstellungen: { pfad: string; text: string } | null;
  // Courses the teacher pinned to a band (1-based), added to the settings as rules.
  fest: { kurs: string; schiene: number }[];
  // The form's numbers that the program takes from the settings only, by their key there.
  werte: Record<string, number>;
  // null: solve; else write out this plan (of a stopped run) without solving.
  stand: Planstand | null;
}

export interface Kurslistendaten {
  titel: string;
  // The printable lists as the C++ draws them, a recorded page each.
  seiten: Aufzeichnung[];
  // Each course's bands, 0-based: two for a course over two bands.
  listen: { kurs: string; schienen: number[]; schueler: { nachname: string; vorname: string; art: string }[] }[];
}

export type Datei = { name: string; bytes: Uint8Array };

export type BlockungsMeldung =
  // The plan so far: the program's JSON and text of it, and the plan itself (null before the first).
  | { art: "fortschritt"; json: string; text: string; stand: Planstand | null }
  | {
      art: "fertig";
      status: number;
      aus: string;
      fehler: string;
      text: string;
      kurslisten: Kurslistendaten | null;
      csv: Datei[];
      kurs42: Datei[];
      // HiGHS's model status of each exact run (7: optimal, 13: time limit).
      mipStatus: number[];
    }
  | { art: "abbruch"; fehler: string };
