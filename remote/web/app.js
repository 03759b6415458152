"use strict";
// The room's remote: the token asked once and kept for this address, the store's scenes,
// the window's state pushed through /v1/events (no polling), and the pad. Names from the
// store only ever go in as text, never as markup.

const LANGUAGES = ["es", "ca", "gl", "eu", "en"];
const TOKEN_KEY = "norq-camctl-token";
// A keep-alive comes every 15 s: a stream silent for longer is a lost connection.
const SILENT_STREAM_MS = 40000;
const RECONNECT_MS = 2000;
// The window's movement buttons' steps, so a tap here moves as a click there.
const STEPS = {
  up: ["tilt", 5], down: ["tilt", -5], left: ["pan", -8], right: ["pan", 8],
  zoomIn: ["zoom", 40], zoomOut: ["zoom", -40],
};
// A held pad button repeats its step after this long, each step once the one before it
// was answered, so moves never queue up behind a slow camera.
const HOLD_DELAY_MS = 400;
const REPEAT_MS = 150;
// A continuous move's speed, as a fraction of the camera's, and how often it is kept alive
// (the server stops it a second after the last).
const SPEED = 0.5;
const KEEP_ALIVE_MS = 400;

const $ = (id) => document.getElementById(id);
let texts = {};
let token = localStorage.getItem(TOKEN_KEY);
const places = new Map(); // centre -> Map(classroom -> [scene names])
let chosen = { centre: null, classroom: null };
let windowState = null; // null while no window runs
let lastWindowChoice = "";
// The status line without a window: what this page last had the camera do.
let ownStatus = { kind: "none", scene: "" };
let events = null; // the AbortController of the event stream

class Unauthorised extends Error {}
class Refused extends Error {
  constructor(status, message) { super(message); this.status = status; }
}

function language() {
  for (const wish of navigator.languages || [navigator.language || ""]) {
    const primary = wish.toLowerCase().split("-")[0];
    if (LANGUAGES.includes(primary)) return primary;
  }
  return "es";
}

function text(key, name) {
  const form = texts[key] || key;
  return name === undefined ? form : form.replace("%1", name);
}

async function loadTexts() {
  const response = await fetch(`texts/${language()}.json`, { cache: "no-store" });
  texts = await response.json();
  document.documentElement.lang = texts.language;
  for (const element of document.querySelectorAll("[data-text]"))
    element.textContent = text(element.dataset.text);
  for (const element of document.querySelectorAll("[data-label]"))
    element.setAttribute("aria-label", text(element.dataset.label));
  for (const element of document.querySelectorAll("[data-hint]"))
    element.title = text(element.dataset.hint);
}

async function api(method, path, body) {
  const headers = { Authorization: `Bearer ${token}` };
  if (body !== undefined) headers["Content-Type"] = "application/json";
  const response = await fetch(path, {
    method, headers, cache: "no-store",
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json().catch(() => null);
  if (response.status === 401) throw new Unauthorised();
  if (!response.ok) throw new Refused(response.status, answer && answer.error);
  return answer;
}

// ---- the token

function askToken(wrong) {
  stopEvents();
  $("remote").hidden = true;
  $("login").hidden = false;
  $("loginError").textContent = wrong ? text("wrongToken") : "";
  $("token").value = "";
  $("token").focus();
}

async function signIn(event) {
  event.preventDefault();
  token = $("token").value.trim();
  try {
    await start();
    localStorage.setItem(TOKEN_KEY, token);
  } catch (error) {
    if (error instanceof Unauthorised) askToken(true);
    else showStatus("error", text("offline"));
  }
}

function forget() {
  localStorage.removeItem(TOKEN_KEY);
  token = null;
  askToken(false);
}

// ---- the store's scenes and the window's choice

async function loadScenes() {
  const rows = await api("GET", "/v1/scenes");
  places.clear();
  for (const row of rows) {
    if (!places.has(row.centre)) places.set(row.centre, new Map());
    const classrooms = places.get(row.centre);
    if (!classrooms.has(row.classroom)) classrooms.set(row.classroom, []);
    classrooms.get(row.classroom).push(row.scene);
  }
  if (!places.has(chosen.centre)) chosen.centre = places.keys().next().value ?? null;
  pickFirstClassroom();
}

function pickFirstClassroom() {
  const classrooms = places.get(chosen.centre);
  if (!classrooms || !classrooms.has(chosen.classroom))
    chosen.classroom = classrooms ? classrooms.keys().next().value ?? null : null;
}

// Lists are rebuilt only when their names change, so an event that changes something else
// never takes the focus away from a button or a picker.
function fillSelect(select, names, current) {
  if (JSON.stringify([...select.options].map((option) => option.value)) !== JSON.stringify(names))
    select.replaceChildren(...names.map((name) => new Option(name, name)));
  select.value = current ?? "";
  select.disabled = names.length === 0;
}

function sceneButton(name, at) {
  const button = document.createElement("button");
  button.type = "button";
  button.dataset.scene = name;
  const number = document.createElement("span");
  number.className = "number";
  number.textContent = String(at + 1);
  const label = document.createElement("span");
  label.textContent = name;
  button.append(number, label);
  button.addEventListener("click", () => recall(name));
  const item = document.createElement("li");
  item.append(button);
  return item;
}

function render() {
  fillSelect($("centre"), [...places.keys()], chosen.centre);
  const classrooms = places.get(chosen.centre) || new Map();
  fillSelect($("classroom"), [...classrooms.keys()], chosen.classroom);
  const names = classrooms.get(chosen.classroom) || [];
  const current = windowState && windowState.centre === chosen.centre &&
      windowState.classroom === chosen.classroom ? windowState.scene : null;
  const list = $("scenes");
  const shown = JSON.stringify([chosen.centre, chosen.classroom, names]);
  if (list.dataset.shown !== shown) {
    list.dataset.shown = shown;
    list.replaceChildren(...names.map(sceneButton));
  }
  for (const button of list.querySelectorAll("button")) {
    if (button.dataset.scene === current) button.setAttribute("aria-current", "true");
    else button.removeAttribute("aria-current");
  }
  $("noScenes").hidden = names.length > 0 || chosen.classroom === null;
  const lock = $("lock");
  lock.disabled = windowState === null;
  lock.setAttribute("aria-pressed", String(Boolean(windowState && windowState.locked)));
  lock.title = windowState === null ? text("noWindow") : "";
  document.body.classList.toggle("moving", Boolean(windowState && windowState.moving));
  const status = windowState ? windowState.status : ownStatus;
  showStatus(status.kind, statusLine(status));
}

// The window's status line in this page's language; the window's own words for a kind this
// page does not know.
function statusLine(status) {
  switch (status.kind) {
    case "atScene": return text("atScene", status.scene);
    case "moved": return status.scene ? text("movedFrom", status.scene) : text("moved");
    case "locked": return text("locked");
    case "missing": return text("missing");
    case "none": return "";
  }
  return status.text;
}

function showStatus(kind, line) {
  const status = $("status");
  status.dataset.kind = kind;
  if (status.textContent !== line) status.textContent = line;
}

// The window's state, as it changes. Its selection is followed when it changes there and
// names a classroom, so a choice made on this page is not undone by an unrelated event.
function onWindowState(state) {
  if (!state.window) {
    windowState = null;
    render();
    return;
  }
  windowState = state;
  if (state.classroom !== null) {
    if (!places.has(state.centre)) places.set(state.centre, new Map());
    places.get(state.centre).set(state.classroom, state.scenes);
  }
  const choice = JSON.stringify([state.centre, state.classroom, state.scene]);
  if (choice !== lastWindowChoice && state.classroom !== null) {
    lastWindowChoice = choice;
    chosen = { centre: state.centre, classroom: state.classroom };
    pickFirstClassroom();
  }
  render();
}

// ---- requests

function failed(error) {
  if (error instanceof Unauthorised) return askToken(true);
  ownStatus = error instanceof Refused && error.status === 409 && windowState === null
    ? { kind: "locked", scene: ownStatus.scene }
    : { kind: "error", text: text("failed", error.message || text("offline")),
        scene: ownStatus.scene };
  showStatus(ownStatus.kind, statusLine(ownStatus));
}

async function recall(name) {
  try {
    await api("POST", "/v1/recall",
              { centre: chosen.centre, classroom: chosen.classroom, scene: name });
    ownStatus = { kind: "atScene", scene: name };
    if (!windowState) render();
  } catch (error) {
    failed(error);
  }
}

async function step(move) {
  const [axis, steps] = STEPS[move];
  await api("POST", "/v1/move", { axis, steps });
  ownStatus = { kind: "moved", scene: ownStatus.scene };
  if (!windowState) render();
}

// How a held pad button moves the camera: a step at once; held past the delay, a continuous
// move where the camera can (the same request again as its keep-alive, a stop on release;
// the server stops it by itself a second after the last keep-alive, so a lost connection or
// a closed tab never leaves it moving); where it cannot, one step after another.
let continuousOffered = false;

// Whether a hold can move continuously: every camera that can move has the relative controls
// (which one the room uses is the window's to say).
async function learnContinuous() {
  try {
    const cameras = await api("GET", "/v1/cameras");
    continuousOffered = cameras.length > 0 && cameras.every((camera) => camera.continuous);
  } catch (error) {
    continuousOffered = false;
  }
}

const mover = {
  start(move) {
    const [axis, steps] = STEPS[move];
    const hold = { stopped: false, timer: 0, moving: false };
    const stopMoving = () => api("POST", "/v1/stop", {}).catch(failed);
    const repeat = async () => {
      if (hold.stopped) return;
      try {
        await step(move);
      } catch (error) {
        hold.stopped = true;
        return failed(error);
      }
      if (!hold.stopped) hold.timer = setTimeout(repeat, REPEAT_MS);
    };
    const keepAlive = async () => {
      if (hold.stopped) return;
      try {
        await api("POST", "/v1/move", { axis, speed: Math.sign(steps) * SPEED });
      } catch (error) {
        // Refused before it ever moved: this camera has no continuous moves.
        if (!hold.moving && error instanceof Refused && [409, 503].includes(error.status)) {
          continuousOffered = false;
          return repeat();
        }
        hold.stopped = true;
        return failed(error);
      }
      hold.moving = true;
      // Released while the request was on its way.
      if (hold.stopped) return stopMoving();
      hold.timer = setTimeout(keepAlive, KEEP_ALIVE_MS);
    };
    step(move).catch((error) => { hold.stopped = true; failed(error); });
    hold.timer = setTimeout(continuousOffered ? keepAlive : repeat, HOLD_DELAY_MS);
    return {
      stop() {
        hold.stopped = true;
        clearTimeout(hold.timer);
        if (hold.moving) stopMoving();
      },
    };
  },
};
const holds = new Map(); // pointer id -> what its press started

function press(event) {
  const button = event.currentTarget;
  if (event.button !== 0) return;
  event.preventDefault();
  button.setPointerCapture(event.pointerId);
  release(event);
  holds.set(event.pointerId, mover.start(button.dataset.move));
}

function release(event) {
  const hold = holds.get(event.pointerId);
  if (hold) {
    hold.stop();
    holds.delete(event.pointerId);
  }
}

function releaseAll() {
  for (const hold of holds.values()) hold.stop();
  holds.clear();
}

async function toggleLock() {
  try {
    onWindowState(Object.assign({ window: true },
                                await api("POST", "/v1/lock", { locked: !windowState.locked })));
  } catch (error) {
    failed(error);
  }
}

// ---- the event stream

function stopEvents() {
  if (events) events.abort();
  events = null;
}

// EventSource cannot send the token in a header, and the token never goes into a URL: the
// stream is read through fetch instead.
async function listen() {
  const controller = new AbortController();
  events = controller;
  let silence = setTimeout(() => controller.abort(), SILENT_STREAM_MS);
  try {
    const response = await fetch("/v1/events", {
      headers: { Authorization: `Bearer ${token}` }, cache: "no-store", signal: controller.signal,
    });
    if (response.status === 401) return askToken(true);
    if (!response.ok) throw new Refused(response.status);
    const reader = response.body.pipeThrough(new TextDecoderStream()).getReader();
    let buffer = "";
    for (;;) {
      const { value, done } = await reader.read();
      if (done) break;
      clearTimeout(silence);
      silence = setTimeout(() => controller.abort(), SILENT_STREAM_MS);
      buffer += value;
      let end;
      while ((end = buffer.indexOf("\n\n")) >= 0) {
        const data = buffer.slice(0, end).split("\n").filter((line) => line.startsWith("data:"))
          .map((line) => line.slice(5).trimStart()).join("\n");
        buffer = buffer.slice(end + 2);
        if (data) onWindowState(JSON.parse(data));
      }
    }
  } catch (error) {
    if (events !== controller) return; // stopped on purpose
  } finally {
    clearTimeout(silence);
  }
  if (events !== controller) return;
  windowState = null;
  showStatus("error", text("offline"));
  setTimeout(() => { if (events === controller) listen(); }, RECONNECT_MS);
}

// ---- start

async function start() {
  await loadScenes(); // also proves the token
  await learnContinuous();
  $("login").hidden = true;
  $("remote").hidden = false;
  render();
  stopEvents();
  listen();
}

function wire() {
  $("login").addEventListener("submit", signIn);
  $("forget").addEventListener("click", forget);
  $("lock").addEventListener("click", toggleLock);
  $("centre").addEventListener("change", (event) => {
    chosen.centre = event.target.value;
    chosen.classroom = null;
    pickFirstClassroom();
    render();
  });
  $("classroom").addEventListener("change", (event) => {
    chosen.classroom = event.target.value;
    render();
  });
  for (const button of document.querySelectorAll("[data-move]")) {
    button.addEventListener("pointerdown", press);
    button.addEventListener("pointerup", release);
    button.addEventListener("pointercancel", release);
    button.addEventListener("lostpointercapture", release);
    button.addEventListener("contextmenu", (event) => event.preventDefault());
    // Enter and Space give a click without a pointer: one step.
    button.addEventListener("click", (event) => {
      if (event.detail === 0) step(button.dataset.move).catch(failed);
    });
  }
  // A tab closed, hidden or put in the background never leaves a hold running.
  window.addEventListener("pagehide", releaseAll);
  window.addEventListener("blur", releaseAll);
  document.addEventListener("visibilitychange", () => { if (document.hidden) releaseAll(); });
}

async function main() {
  wire();
  await loadTexts();
  if (!token) return askToken(false);
  try {
    await start();
  } catch (error) {
    if (error instanceof Unauthorised) askToken(true);
    else showStatus("error", text("offline"));
  }
}

main();
