import type { OfflineStoreRecord, QuizSessionRecord, StoredUser, UserView } from "./types";

export const STORE_KEY = "velorin.offline.v1";
export const FINISHED_SESSION_LIMIT = 300;

/** The part of local storage the store uses; either call may throw. */
export interface StorageLike {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

export function defaultUser(): StoredUser {
  return { firstName: "O'quvchi", locale: "uz-Latn", currentStreak: 0, longestStreak: 0, lastActiveDate: null };
}

export function defaultRecord(): OfflineStoreRecord {
  return { user: defaultUser(), sessions: {}, stats: {}, bookmarks: [] };
}

export interface OfflineStore {
  /** The current record: read from storage on the first call, then from memory. */
  loadStore(): OfflineStoreRecord;
  /** Prunes finished sessions, makes the record current and writes it; a failed write is ignored. */
  saveStore(record: OfflineStoreRecord): void;
}

export function createOfflineStore(storage: StorageLike, key: string = STORE_KEY): OfflineStore {
  let current: OfflineStoreRecord | null = null;
  const serialize = recordWriter();
  return {
    loadStore() {
      return (current ??= readRecord(storage, key));
    },
    saveStore(record) {
      current = pruneSessions(record);
      try {
        storage.setItem(key, serialize(current));
      } catch {
        // Full or unavailable storage: this run goes on from memory.
      }
    },
  };
}

// Records are never changed in place: every change builds a new record that
// shares the untouched entries. The writer keeps the JSON text of the entries
// of `sessions` and `stats` in blocks of consecutive entries and reuses a
// block while its keys and entry objects are the same ones, so writing the
// record after an answer re-serialises one session block and one statistics
// block instead of the whole few-hundred-kilobyte record. Blocks begin at keys
// chosen by a hash of the key, not by position, so adding or pruning one
// entry disturbs only its own block.
const BLOCK_START_MASK = 15;
const MAX_BLOCK = 64;

interface Block {
  keys: string[];
  values: unknown[];
  text: string;
}

function startsBlock(key: string): boolean {
  let hash = 0x811c9dc5;
  for (let i = 0; i < key.length; i++) hash = Math.imul(hash ^ key.charCodeAt(i), 0x01000193);
  return ((hash >>> 0) & BLOCK_START_MASK) === 0;
}

function mapWriter() {
  let blocks = new Map<string, Block>();
  return (map: Record<string, unknown>): string => {
    const keys = Object.keys(map);
    const next = new Map<string, Block>();
    let text = "";
    let start = 0;
    for (let end = 1; end <= keys.length; end++) {
      if (end < keys.length && end - start < MAX_BLOCK && !startsBlock(keys[end]!)) continue;
      const blockKeys = keys.slice(start, end);
      const values = blockKeys.map((key) => map[key]);
      const old = blocks.get(blockKeys[0]!);
      const same = old !== undefined && old.keys.length === blockKeys.length && blockKeys.every((key, i) => key === old.keys[i] && values[i] === old.values[i]);
      // fromEntries defines own properties, so a key such as __proto__ stays an entry.
      const block = same ? old : { keys: blockKeys, values, text: JSON.stringify(Object.fromEntries(blockKeys.map((key, i) => [key, values[i]]))).slice(1, -1) };
      next.set(blockKeys[0]!, block);
      // Plain concatenation links the pieces rather than copying them; the
      // text is laid out once, when storage takes it.
      if (block.text !== "") text = text === "" ? block.text : text + "," + block.text;
      start = end;
    }
    blocks = next;
    return "{" + text + "}";
  };
}

/** Returns a function giving the same text as `JSON.stringify(record)`, faster for records that share entries. */
export function recordWriter(): (record: OfflineStoreRecord) => string {
  const writers: Record<string, (map: Record<string, unknown>) => string> = { sessions: mapWriter(), stats: mapWriter() };
  return (record) => {
    let fields = "";
    for (const [field, value] of Object.entries(record)) {
      const writer = Object.hasOwn(writers, field) && isPlainRecord(value) ? writers[field]! : null;
      const text = writer ? writer(value) : JSON.stringify(value);
      if (text !== undefined) fields = (fields === "" ? "" : fields + ",") + JSON.stringify(field) + ":" + text;
    }
    return "{" + fields + "}";
  };
}

export function isPlainRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

export function isPositiveWhole(value: unknown): value is number {
  return Number.isSafeInteger(value) && (value as number) > 0;
}

// A stored field replaces its default only when it has the right type, so
// hand-edited or damaged storage can never lock the learner out.
const storedFieldChecks: Record<string, (value: unknown) => boolean> = {
  user: isPlainRecord,
  sessions: isPlainRecord,
  stats: isPlainRecord,
  bookmarks: (value) => Array.isArray(value) && value.every((id) => Number.isSafeInteger(id)),
};

function readRecord(storage: StorageLike, key: string): OfflineStoreRecord {
  let stored: unknown;
  try {
    const text = storage.getItem(key);
    if (text === null) return defaultRecord();
    stored = JSON.parse(text);
  } catch {
    return defaultRecord();
  }
  if (!isPlainRecord(stored)) return defaultRecord();
  // Fields this version does not know are laid over as they are and written back.
  const kept = Object.entries(stored).filter(([field, value]) => !Object.hasOwn(storedFieldChecks, field) || storedFieldChecks[field]!(value));
  // fromEntries defines own properties, so a stored "__proto__" stays a plain field.
  return Object.fromEntries([...Object.entries(defaultRecord()), ...kept]) as unknown as OfflineStoreRecord;
}

/** The session stored under `id`, if any: only the record's own entries count. */
export function findSession(record: OfflineStoreRecord, id: string): QuizSessionRecord | undefined {
  if (!Object.hasOwn(record.sessions, id)) return undefined;
  const session = record.sessions[id];
  return isPlainRecord(session) ? session : undefined;
}

/** Every stored session that is a record at all. */
export function sessionList(record: OfflineStoreRecord): QuizSessionRecord[] {
  return Object.values(record.sessions).filter(isPlainRecord);
}

export function isFinished(session: QuizSessionRecord): boolean {
  return session.finishedAt !== null && session.finishedAt !== undefined;
}

function pruneSessions(record: OfflineStoreRecord): OfflineStoreRecord {
  let finishedCount = 0;
  for (const s of Object.values(record.sessions)) {
    if (isPlainRecord(s) && isFinished(s)) finishedCount++;
  }
  if (finishedCount <= FINISHED_SESSION_LIMIT) return record;
  const finished = Object.entries(record.sessions).filter(([, s]) => isPlainRecord(s) && isFinished(s));
  finished.sort(([, a], [, b]) => compareNewestFirst(a.finishedAt!, b.finishedAt!));
  const sessions = { ...record.sessions };
  for (const [id] of finished.slice(FINISHED_SESSION_LIMIT)) delete sessions[id];
  return { ...record, sessions };
}

function compareNewestFirst(a: string, b: string): number {
  return a < b ? 1 : a > b ? -1 : 0;
}

// ---- Local days and the streak (UTC+5, no daylight saving) ----

const LOCAL_OFFSET_MS = 5 * 60 * 60 * 1000;
const DAY_MS = 24 * 60 * 60 * 1000;

/** YYYY-MM-DD of the instant in the examination country's time. */
export function localDay(epochMs: number): string {
  return new Date(epochMs + LOCAL_OFFSET_MS).toISOString().slice(0, 10);
}

/** The streak fields as stored, with defaults standing in for missing or ill-typed values. */
function streakOf(user: StoredUser): Pick<StoredUser, "currentStreak" | "longestStreak" | "lastActiveDate"> {
  const whole = (value: unknown) => (Number.isSafeInteger(value) ? (value as number) : 0);
  return {
    currentStreak: whole(user.currentStreak),
    longestStreak: whole(user.longestStreak),
    lastActiveDate: typeof user.lastActiveDate === "string" ? user.lastActiveDate : null,
  };
}

export function displayedStreak(user: StoredUser, nowMs: number): number {
  const { currentStreak, lastActiveDate } = streakOf(user);
  if (lastActiveDate === localDay(nowMs) || lastActiveDate === localDay(nowMs - DAY_MS)) return currentStreak;
  return 0;
}

/** The user after an answer at `nowMs`: one step per new local day, reset after a missed day. */
export function updateStreak(user: StoredUser, nowMs: number): StoredUser {
  const streak = streakOf(user);
  const today = localDay(nowMs);
  if (streak.lastActiveDate === today) return user;
  const currentStreak = streak.lastActiveDate === localDay(nowMs - DAY_MS) ? streak.currentStreak + 1 : 1;
  return {
    ...user,
    currentStreak,
    longestStreak: Math.max(streak.longestStreak, currentStreak),
    lastActiveDate: today,
  };
}

export function userView(user: StoredUser, nowMs: number): UserView {
  return {
    id: "offline",
    telegramId: 0,
    firstName: typeof user.firstName === "string" ? user.firstName : defaultUser().firstName,
    lastName: null,
    username: null,
    locale: user.locale,
    examDate: null,
    currentStreak: displayedStreak(user, nowMs),
    longestStreak: streakOf(user).longestStreak,
  };
}

// ---- Changes, each a new record built from the current one ----

export function withLocale(record: OfflineStoreRecord, locale: unknown): OfflineStoreRecord {
  return { ...record, user: { ...record.user, locale: locale as StoredUser["locale"] } };
}

export function withBookmark(record: OfflineStoreRecord, questionId: number): OfflineStoreRecord {
  return { ...record, bookmarks: [questionId, ...record.bookmarks.filter((id) => id !== questionId)] };
}

export function withoutBookmark(record: OfflineStoreRecord, questionId: number): OfflineStoreRecord {
  return { ...record, bookmarks: record.bookmarks.filter((id) => id !== questionId) };
}
