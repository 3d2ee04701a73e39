// Trims the page's fonts to the glyphs its texts can use, so the page downloads a few
// dozen kilobytes of font instead of megabytes:
//   node web/trim-fonts.mjs PYTHON FONT_FOLDER OUT_FOLDER FONT... -- SOURCE_FOLDER...
// (PYTHON: a python 3 with Debian's fontTools)
// The glyphs kept: printable ASCII and every other character written in the sources'
// files (the game's texts, its level file). Glyph numbers are kept as in the full font,
// since the glyphs baked from the full font are found by their numbers.
import { execFileSync } from "node:child_process";
import { promises as fs } from "node:fs";
import path from "node:path";

const args = process.argv.slice(2);
const split = args.indexOf("--");
const [python, fontFolder, outFolder, ...fonts] = args.slice(0, split);
const sources = args.slice(split + 1);
if (split < 0 || !fontFolder || !outFolder || !fonts.length || !sources.length) {
  console.error("usage: node web/trim-fonts.mjs PYTHON FONT_FOLDER OUT_FOLDER FONT... -- SOURCE_FOLDER...");
  process.exit(2);
}

async function* filesUnder(folder) {
  for (const entry of await fs.readdir(folder, { withFileTypes: true })) {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) yield* filesUnder(file);
    else if (entry.isFile()) yield file;
  }
}

const characters = new Set();
for (let code = 32; code < 127; ++code) characters.add(String.fromCharCode(code));
for (const folder of sources)
  for await (const file of filesUnder(folder))
    for (const c of await fs.readFile(file, "utf8")) if (c.codePointAt(0) > 127) characters.add(c);

await fs.mkdir(outFolder, { recursive: true });
const textFile = path.join(outFolder, "characters.txt");
await fs.writeFile(textFile, [...characters].join(""));
for (const font of fonts) {
  execFileSync(python, ["-m", "fontTools.subset", path.join(fontFolder, font),
    `--text-file=${textFile}`, `--output-file=${path.join(outFolder, font)}`,
    "--retain-gids", "--no-hinting", "--layout-features=*", "--notdef-outline"], { stdio: "inherit" });
}
