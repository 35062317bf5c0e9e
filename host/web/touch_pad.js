// The page's key pad for touch screens: the keys the game's prompts take, as
// buttons. A tap gives the game what a keyboard's press of the same key would
// (Zeno.pressKey, host/web/page.js). The pad shows on a screen whose main
// pointer is coarse, or from the first touch, so that a desktop page stays as
// it was; it lights the keys of the prompt now showing.

(function () {
  // The pad by rows, each key by the name a keyboard's press gives it
  // (KeyboardEvent.key). A name repeated along a row or down a column makes
  // one wider or taller key; null leaves a gap.
  const ROWS = [
    ["7", "8", "9", "A", "B", "C"],
    ["4", "5", "6", "D", "F", "L"],
    ["1", "2", "3", "N", "P", "Q"],
    ["0", "0", "Backspace", "R", "S", "T"],
    [null, "ArrowUp", null, "X", "Y", "Enter"],
    ["ArrowLeft", "ArrowDown", "ArrowRight", " ", " ", "Enter"],
  ];
  const LABELS = {
    " ": "Space", Backspace: "\u232b", ArrowUp: "\u2191", ArrowDown: "\u2193", ArrowLeft: "\u2190",
    ArrowRight: "\u2192",
  };

  // The least room the pad takes beside the picture (wide) or below it (high),
  // in CSS pixels: keys of a fingertip's size (some 45 px) with their gaps.
  const BESIDE_WIDTH = 320;
  const BELOW_HEIGHT = 330;

  const page = document.documentElement;
  let pad = null;

  function areaOf(key) {
    return "k" + (key === " " ? "Space" : key);
  }

  function build() {
    pad = document.getElementById("pad");
    pad.style.gridTemplateAreas = ROWS.map((row) => `"${row.map((key) => (key ? areaOf(key) : ".")).join(" ")}"`)
      .join(" ");
    for (const key of new Set(ROWS.flat())) {
      if (!key) continue;
      const button = document.createElement("button");
      button.type = "button";
      button.tabIndex = -1; // never the focus, which a keyboard's Space or Enter would press
      button.dataset.key = key;
      button.textContent = LABELS[key] || key;
      button.classList.toggle("word", button.textContent.length > 1);
      button.style.gridArea = areaOf(key);
      pad.append(button);
    }
    pad.addEventListener("click", (event) => {
      const button = event.target.closest("button");
      if (button) Zeno.pressKey(button.dataset.key);
    });
    pad.addEventListener("mousedown", (event) => event.preventDefault()); // keeps the focus where it was
    pad.addEventListener("contextmenu", (event) => event.preventDefault()); // no long-press menu
    // Before the game's first prompt, those of the set-up screens the panel tells.
    light(Zeno.promptKeys || document.getElementById("keys").dataset.padKeys.split(" "));
  }

  function light(keys) {
    for (const button of pad.children) button.classList.toggle("wanted", keys.includes(button.dataset.key));
  }

  // Beside the picture or below it, whichever leaves the picture larger: the
  // picture's room, and the pad's height.
  function layout() {
    const [width, height] = Zeno.pageRoom();
    const keys = document.getElementById("keys").offsetHeight;
    const besideRoom = [width - BESIDE_WIDTH, height];
    const belowRoom = [width, height - keys - BELOW_HEIGHT];
    const beside = Zeno.pictureScale(...besideRoom) >= Zeno.pictureScale(...belowRoom);
    page.classList.toggle("pad-beside", beside);
    page.classList.toggle("pad-below", !beside);
    pad.style.height = (beside ? height - keys : BELOW_HEIGHT) + "px";
    return beside
      ? { width: besideRoom[0], height, stageHeight: height }
      : { width, height: belowRoom[1], stageHeight: null };
  }

  function show() {
    if (pad) return;
    build();
    pad.hidden = false;
    page.classList.add("pad");
    Zeno.promptKeysShown = light;
    Zeno.pictureLayout = layout;
    Zeno.fitPicture();
  }

  function start() {
    const coarse = window.matchMedia("(pointer: coarse)");
    if (coarse.matches) return show();
    coarse.addEventListener("change", () => coarse.matches && show());
    window.addEventListener("touchstart", show, { once: true, passive: true });
  }
  if (document.getElementById("pad")) start();
  else window.addEventListener("DOMContentLoaded", start);
})();
