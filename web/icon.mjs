// Draws the page's icon (web/icon.svg: rounded rectangles and circles on a 64-unit square)
// as a PNG of any size, for the manifest and home screens that take no SVG.
import zlib from "node:zlib";

const attribute = (tag, name, fallback = 0) => {
  const match = new RegExp(`\\s${name}="([^"]*)"`).exec(tag);
  return match ? match[1] : fallback;
};

// The shapes of the SVG, in order, as tests of a point in its 64-unit square.
function shapesOf(svg) {
  const shapes = [];
  for (const [tag, kind] of svg.matchAll(/<(rect|circle)\b[^>]*>/g)) {
    let fill = attribute(tag, "fill", "#000");
    if (fill.length === 4) fill = "#" + [...fill.slice(1)].map((c) => c + c).join("");
    const colour = [1, 3, 5].map((i) => parseInt(fill.slice(i, i + 2), 16));
    if (kind === "circle") {
      const [cx, cy, r] = ["cx", "cy", "r"].map((n) => Number(attribute(tag, n)));
      shapes.push({ colour, inside: (x, y) => (x - cx) ** 2 + (y - cy) ** 2 <= r * r });
    } else {
      const [x0, y0, w, h, rx] = ["x", "y", "width", "height", "rx"].map((n) => Number(attribute(tag, n)));
      shapes.push({
        colour,
        inside: (x, y) => {
          if (x < x0 || y < y0 || x > x0 + w || y > y0 + h) return false;
          const dx = Math.max(x0 + rx - x, 0, x - (x0 + w - rx));
          const dy = Math.max(y0 + rx - y, 0, y - (y0 + h - rx));
          return dx * dx + dy * dy <= rx * rx;
        },
      });
    }
  }
  return shapes;
}

function png(size, rgba) {
  const chunk = (type, data) => {
    const out = Buffer.alloc(12 + data.length);
    out.writeUInt32BE(data.length, 0);
    out.write(type, 4, "latin1");
    data.copy(out, 8);
    out.writeUInt32BE(zlib.crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; ++y) rgba.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

// `square`: the first shape's colour fills the whole square (no transparent corners).
export function renderIcon(svg, size, square = false) {
  const shapes = shapesOf(svg);
  const samples = 4;  // per axis, for smooth edges
  const rgba = Buffer.alloc(size * size * 4);
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0, 0];
      for (let sy = 0; sy < samples; ++sy) {
        for (let sx = 0; sx < samples; ++sx) {
          const x = ((px + (sx + 0.5) / samples) * 64) / size;
          const y = ((py + (sy + 0.5) / samples) * 64) / size;
          let colour = square ? shapes[0].colour : null;
          for (const shape of shapes) if (shape.inside(x, y)) colour = shape.colour;
          if (!colour) continue;
          for (let c = 0; c < 3; ++c) sum[c] += colour[c];
          sum[3] += 255;
        }
      }
      const n = samples * samples, covered = sum[3] / 255;
      const at = (py * size + px) * 4;
      for (let c = 0; c < 3; ++c) rgba[at + c] = covered ? Math.round(sum[c] / covered) : 0;
      rgba[at + 3] = Math.round(sum[3] / n);
    }
  }
  return png(size, rgba);
}
