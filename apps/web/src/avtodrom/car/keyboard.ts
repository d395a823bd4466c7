import type { DriveCommand, InputRecord } from "./controls.ts";

type Held = "gas" | "brake" | "left" | "right";

/** What a key does: hold an input flag, run a switch, or a command of the drive screen itself. */
export type KeyAction = { held: Held } | { command: DriveCommand } | { screen: "view" | "mute" };

/** Keys by physical code, so the keyboard layout does not matter. */
export const keyMap: Readonly<Record<string, KeyAction>> = {
  ArrowUp: { held: "gas" },
  KeyW: { held: "gas" },
  ArrowDown: { held: "brake" },
  KeyS: { held: "brake" },
  Space: { held: "brake" },
  ArrowLeft: { held: "left" },
  KeyA: { held: "left" },
  ArrowRight: { held: "right" },
  KeyD: { held: "right" },
  KeyR: { command: { kind: "gear", gear: "R" } },
  KeyN: { command: { kind: "gear", gear: "N" } },
  Digit1: { command: { kind: "gear", gear: "1" } },
  Numpad1: { command: { kind: "gear", gear: "1" } },
  Digit2: { command: { kind: "gear", gear: "2" } },
  Numpad2: { command: { kind: "gear", gear: "2" } },
  KeyH: { command: { kind: "switch", name: "handbrake" } },
  KeyI: { command: { kind: "switch", name: "engine" } },
  KeyB: { command: { kind: "switch", name: "belt" } },
  KeyX: { command: { kind: "switch", name: "hazard" } },
  KeyQ: { command: { kind: "indicator", side: "left" } },
  KeyE: { command: { kind: "indicator", side: "right" } },
  KeyC: { screen: "view" },
  KeyM: { screen: "mute" },
};

export interface KeyEventLike {
  code: string;
  repeat: boolean;
  ctrlKey: boolean;
  metaKey: boolean;
  altKey: boolean;
}

export interface KeyDownResult {
  /** Held keys suppress the browser's default action. */
  preventDefault: boolean;
  /** A one-shot action for the caller to run (never on auto-repeat). */
  run: Exclude<KeyAction, { held: Held }> | null;
}

/** Handles a key press; null when the key is not ours (or comes with Ctrl, Meta or Alt). */
export function keyDown(input: InputRecord, event: KeyEventLike): KeyDownResult | null {
  if (event.ctrlKey || event.metaKey || event.altKey) return null;
  const action = keyMap[event.code];
  if (!action) return null;
  if ("held" in action) {
    input[action.held] = true;
    return { preventDefault: true, run: null };
  }
  return { preventDefault: false, run: event.repeat ? null : action };
}

/** Releasing a held key clears its flag whatever modifiers are down, so no pedal sticks. */
export function keyUp(input: InputRecord, event: Pick<KeyEventLike, "code">): void {
  const action = keyMap[event.code];
  if (action && "held" in action) input[action.held] = false;
}

/** Losing window focus lets go of both pedals and the steering keys. */
export function releaseHeld(input: InputRecord): void {
  input.gas = false;
  input.brake = false;
  input.left = false;
  input.right = false;
}
