#!/usr/bin/env python3
"""Writes the sample catalogue.

This script is the source of the sample catalogue: it writes the SQL files
resources/catalogue/[1-8]*.sql, the drawings they name (resources/bmp/*.jpg.svg,
resources/esquemas/*.jpg.svg) and catalogue_strings.tsv beside itself (the
string-table texts the rows refer to). Edit the figures here and run

    python3 resources/catalogue/tools/make_catalogue.py

then commit what it wrote. The build only reads the SQL files and drawings, so
it needs no Python. Everything is derived from the tables below, so related
figures (capacity models, weight limits, fan-box counts) stay consistent.
"""

import math
import os
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
CATALOGUE = HERE.parent
RESOURCES = CATALOGUE.parent
BMP = RESOURCES / "bmp"
ESQUEMAS = RESOURCES / "esquemas"

LANGS = ["SPANISH", "ENGLISH", "FRENCH", "GERMAN", "ITALIAN", "RUSSIAN"]


# ---------------------------------------------------------------- SQL output

def lit(v):
    if v is None:
        return "NULL"
    if isinstance(v, bool):
        raise TypeError("write yes/no values as -1/0")
    if isinstance(v, int):
        return str(v)
    if isinstance(v, float):
        if v == int(v) and abs(v) < 1e15:
            return "%d.0" % int(v)
        text = ("%.6f" % v).rstrip("0")
        return text
    return "'" + str(v).replace("'", "''") + "'"


def col(name):
    return '"%s"' % name if "-" in name else name


class SqlFile:
    def __init__(self, name, table, columns, title):
        self.name = name
        self.table = table
        self.columns = columns
        self.parts = ["-- %s\n-- Written by tools/make_catalogue.py: edit the script, not this file.\n" % title]
        self.rows = 0

    def block(self, comment, rows):
        if not rows:
            return
        head = "INSERT INTO %s (%s) VALUES\n" % (self.table, ", ".join(col(c) for c in self.columns))
        lines = []
        for r in rows:
            if len(r) != len(self.columns):
                raise ValueError("%s: %d values for %d columns" % (self.table, len(r), len(self.columns)))
            lines.append("  (" + ", ".join(lit(v) for v in r) + ")")
        self.parts.append("\n-- %s\n" % comment + head + ",\n".join(lines) + ";\n")
        self.rows += len(rows)

    def write(self):
        (CATALOGUE / self.name).write_text("".join(self.parts), encoding="utf-8")
        return self.rows


# ---------------------------------------------------------------- drawings

drawings = {}   # path -> svg text


def svg(folder, name, width, height, body):
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<rect x="0" y="0" width="%d" height="%d" fill="#ffffff"/>\n%s</svg>\n'
            % (width, height, width, height, width, height, body))
    drawings[folder / (name.lower() + ".svg")] = text


def esc(t):
    return t.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def label(x, y, t, size=14, anchor="middle", weight="normal", fill="#3c3f44"):
    return ('<text x="%g" y="%g" font-family="DejaVu Sans" font-size="%g" text-anchor="%s" '
            'font-weight="%s" fill="%s">%s</text>\n' % (x, y, size, anchor, weight, fill, esc(t)))


def rect(x, y, w, h, fill="none", stroke="#3c3f44", sw=2, extra=""):
    return ('<rect x="%g" y="%g" width="%g" height="%g" fill="%s" stroke="%s" stroke-width="%g" %s/>\n'
            % (x, y, w, h, fill, stroke, sw, extra))


def line(x1, y1, x2, y2, stroke="#3c3f44", sw=1.5, extra=""):
    return ('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" %s/>\n'
            % (x1, y1, x2, y2, stroke, sw, extra))


def hdim(x1, x2, y, text):
    """Horizontal dimension line with arrows and its value above."""
    return (line(x1, y, x2, y) + line(x1, y - 6, x1, y + 6) + line(x2, y - 6, x2, y + 6)
            + '<path d="M%g,%g l8,-4 v8 z M%g,%g l-8,-4 v8 z" fill="#3c3f44"/>\n' % (x1, y, x2, y)
            + label((x1 + x2) / 2, y - 6, text, 12))


def vdim(x, y1, y2, text):
    return (line(x, y1, x, y2) + line(x - 6, y1, x + 6, y1) + line(x - 6, y2, x + 6, y2)
            + '<path d="M%g,%g l-4,8 h8 z M%g,%g l-4,-8 h8 z" fill="#3c3f44"/>\n' % (x, y1, x, y2)
            + '<text x="%g" y="%g" font-family="DejaVu Sans" font-size="12" text-anchor="middle" '
              'fill="#3c3f44" transform="rotate(-90 %g %g)">%s</text>\n'
            % (x - 8, (y1 + y2) / 2, x - 8, (y1 + y2) / 2, esc(text)))


# ================================================================ enclosures

# Tree nodes: (ID, PARENTID, TIPO, FAMILIA texts, SUBFAMILIA texts or None, leaf data or None)
F_ROOT = ["Armarios Malverton", "Malverton enclosures", "Armoires Malverton",
          "Malverton Gehäuse", "Armadi Malverton", "Шкафы Malverton"]
F_INDOOR = ["Armarios de interior", "Indoor enclosures", "Armoires d'intérieur",
            "Gehäuse für Innenräume", "Armadi per interni", "Шкафы для помещений"]
F_FLOOR = ["Armarios de pie", "Floor-standing enclosures", "Armoires au sol",
           "Standschränke", "Armadi a pavimento", "Напольные шкафы"]
F_WALL = ["Cajas murales", "Wall-mounting boxes", "Coffrets muraux",
          "Wandgehäuse", "Quadri a parete", "Настенные шкафы"]
F_OUTDOOR = ["Armarios de exterior Heavy Duty", "Outdoor heavy-duty enclosures",
             "Armoires d'extérieur Heavy Duty", "Heavy-Duty-Außengehäuse",
             "Armadi da esterno Heavy Duty", "Уличные шкафы Heavy Duty"]
F_ZRTHD = ["ZRTHD acero doble pared", "ZRTHD double-wall steel", "ZRTHD acier double paroi",
           "ZRTHD Stahl doppelwandig", "ZRTHD acciaio doppia parete", "ZRTHD сталь, двойные стенки"]
F_V7NHD = ["V7NHD acero inoxidable", "V7NHD stainless steel", "V7NHD acier inoxydable",
           "V7NHD Edelstahl", "V7NHD acciaio inossidabile", "V7NHD нержавеющая сталь"]
F_QMHD = ["QMHD poliéster", "QMHD polyester", "QMHD polyester",
          "QMHD Polyester", "QMHD poliestere", "QMHD полиэстер"]
F_SPECIAL = ["Armario especial", "Special enclosure", "Armoire spéciale",
             "Sondergehäuse", "Armadio speciale", "Специальный шкаф"]

MATERIALS = {  # the upper-case string-table texts 63 (sheet), 64 (stainless), 65 (polyester)
    "sheet": ["CHAPA ACERO", "STEEL SHEET", "TÔLE ACIER", "STAHLBLECH", "LAMIERA ACCIAIO", "СТАЛЬНОЙ ЛИСТ"],
    "stainless": ["ACERO INOXIDABLE", "STAINLESS STEEL", "ACIER INOXYDABLE", "EDELSTAHL",
                  "ACCIAIO INOSSIDABILE", "НЕРЖАВЕЮЩАЯ СТАЛЬ"],
    "polyester": ["POLYESTER", "POLYESTER", "POLYESTER", "POLYESTER", "POLIESTERE", "ПОЛИЭСТЕР"],
}


def sub(code, es, en, fr, de, it, ru):
    return [code + " " + t for t in (es, en, fr, de, it, ru)]


SHEET_SUB = ("chapa de acero", "sheet steel", "tôle d'acier", "Stahlblech", "lamiera d'acciaio", "стальной лист")
STAINLESS_SUB = ("acero inoxidable", "stainless steel", "acier inoxydable", "Edelstahl",
                 "acciaio inossidabile", "нержавеющая сталь")
POLY_SUB = ("poliéster", "polyester", "polyester", "Polyester", "poliestere", "полиэстер")


def sizes_sf():
    out = []
    for w in (600, 800, 1000, 1200):
        for d in (400, 500, 600):
            out.append((1800, w, d))
        for d in (400, 500, 600, 800):
            out.append((2000, w, d))
    for w in (800, 1000, 1200):
        for d in (600, 800):
            out.append((2200, w, d))
    return out


SW_SIZES = [(300, 300, 150), (300, 300, 200), (400, 300, 200), (400, 400, 200), (500, 400, 200),
            (500, 400, 250), (500, 500, 250), (600, 400, 200), (600, 400, 250), (600, 600, 250),
            (600, 600, 300), (700, 500, 250), (800, 600, 250), (800, 600, 300), (1000, 800, 300),
            (1200, 800, 300), (1200, 800, 400), (1200, 1000, 300), (1200, 1000, 400)]
XW_SIZES = [(300, 300, 150), (400, 300, 200), (400, 400, 200), (500, 400, 200), (500, 500, 250),
            (600, 400, 200), (600, 600, 250), (600, 600, 300), (700, 500, 250), (800, 600, 250),
            (800, 600, 300), (1000, 800, 300)]
PW_SIZES = [(300, 250, 160), (400, 300, 200), (500, 400, 200), (600, 500, 230), (700, 500, 250),
            (800, 600, 300), (1000, 800, 300)]


def grid(hs, ws, ds):
    return [(h, w, d) for h in hs for w in ws for d in ds]


# Ranges: ID_ENCLOSURE -> definition. "kind" selects the weight rule, "prefix" the references.
RANGES = [
    dict(tree=1000, parent=100, id=3010, code="SF", family=F_FLOOR, material="sheet",
         sub=sub("SF", *SHEET_SUB), foto="armario_sf.jpg", joinable="SI", prefix="SF",
         sizes=sizes_sf(), kind="floor", base=420.0, rear="SI", roof="SI"),
    dict(tree=1001, parent=100, id=3011, code="XF", family=F_FLOOR, material="stainless",
         sub=sub("XF", *STAINLESS_SUB), foto="armario_xf.jpg", joinable="SI", prefix="XF",
         sizes=grid((1800, 2000), (600, 800, 1000, 1200), (400, 500, 600)), kind="floor",
         base=1150.0, rear="SI", roof="SI"),
    dict(tree=1002, parent=100, id=3031, code="PF", family=F_FLOOR, material="polyester",
         sub=sub("PF", *POLY_SUB), foto="armario_pf.jpg", joinable="SI", prefix="PF",
         sizes=grid((1250, 1500, 1750), (500, 750, 1000), (320,)), kind="floor", base=640.0,
         rear="SI", roof="SI"),
    dict(tree=1010, parent=101, id=3020, code="SW", family=F_WALL, material="sheet",
         sub=sub("SW", *SHEET_SUB), foto="armario_sw.jpg", joinable="NO", prefix="SW",
         sizes=SW_SIZES, kind="wall", base=85.0, rear="NO", roof="SI"),
    dict(tree=1011, parent=101, id=3021, code="XW", family=F_WALL, material="stainless",
         sub=sub("XW", *STAINLESS_SUB), foto="armario_xw.jpg", joinable="NO", prefix="XW",
         sizes=XW_SIZES, kind="wall", base=260.0, rear="NO", roof="SI"),
    dict(tree=1012, parent=101, id=3030, code="PW", family=F_WALL, material="polyester",
         sub=sub("PW", *POLY_SUB), foto="armario_pw.jpg", joinable="NO", prefix="PW",
         sizes=PW_SIZES, kind="wall", base=120.0, rear="NO", roof="SI"),
    dict(tree=2000, parent=200, id=2000, code="ZRTHD", family=F_ZRTHD, material="sheet",
         sub=["ZRTHD antipegado de carteles", "ZRTHD anti-posting", "ZRTHD anti-affichage",
              "ZRTHD Anti-Plakat", "ZRTHD anti-affissione", "ZRTHD с антиплакатным покрытием"],
         foto="ZHD-AntiPosting.jpg", joinable="SI", prefix="ZHA",
         sizes=grid((1500, 1800, 2000), (600, 800, 1000, 1200), (400, 600)), kind="heavy",
         base=2300.0, rear="SI", roof="NO"),
    dict(tree=2001, parent=200, id=2001, code="ZRTHD", family=F_ZRTHD, material="sheet",
         sub=["ZRTHD liso", "ZRTHD plain", "ZRTHD lisse", "ZRTHD glatt", "ZRTHD liscio",
              "ZRTHD гладкий"],
         foto="ZHD-Plain.jpg", joinable="SI", prefix="ZHP",
         sizes=grid((1500, 1800, 2000), (600, 800, 1000, 1200), (400, 600)), kind="heavy",
         base=2100.0, rear="SI", roof="NO"),
    dict(tree=2010, parent=201, id=2004, code="V7NHD", family=F_V7NHD, material="stainless",
         sub=["V7NHD inoxidable 1.4404", "V7NHD stainless 1.4404", "V7NHD inox 1.4404",
              "V7NHD Edelstahl 1.4404", "V7NHD inox 1.4404", "V7NHD нерж. сталь 1.4404"],
         foto="armario_v7nhd.jpg", joinable="SI", prefix="V7H",
         sizes=grid((1500, 1800, 2000), (600, 800, 1000, 1200), (400, 600)), kind="heavy",
         base=3900.0, rear="SI", roof="SI"),
    dict(tree=2020, parent=202, id=2005, code="QMHD", family=F_QMHD, material="polyester",
         sub=["QMHD poliéster reforzado", "QMHD reinforced polyester", "QMHD polyester renforcé",
              "QMHD verstärktes Polyester", "QMHD poliestere rinforzato", "QMHD армированный полиэстер"],
         foto="armario_qmhd.jpg", joinable="SI", prefix="QMH",
         sizes=grid((1500, 1750, 2000), (750, 1000, 1250), (320, 500)), kind="heavy",
         base=2600.0, rear="SI", roof="NO"),
]

CORRECTIONS = {"SF": 100, "XF": 100, "PF": 80, "SW": 60, "XW": 60, "PW": 50,
               "ZRTHD": 150, "V7NHD": 150, "QMHD": 150}


def reference(rng, h, w, d):
    return "%s%03d.%03d.%03d" % (rng["prefix"], h // 10, w // 10, d // 10)


def price(rng, h, w, d):
    area = (h * w + h * d + w * d) * 2 / 1e6          # m2 of sheet
    return round(rng["base"] * (0.45 + 0.55 * area / 2.0), 2)


def steel_weights(kind, w, d):
    """Weight limits (rear, door, side, roof) in kg of a steel enclosure of this kind."""
    if kind == "floor":
        door = 45 if w <= 600 else 60 if w <= 800 else 70 if w <= 1000 else 80
        side = 60 if d <= 400 else 80
        roof = 70 if w <= 600 else 100
        return 90, door, side, roof
    if kind == "wall":
        door = 20 if w <= 400 else 30 if w <= 600 else 40
        side = 20 if d <= 200 else 25 if d < 300 else 30
        roof = 25 if w <= 400 else 30 if w <= 600 else 35 if w <= 800 else 40
        return 20, door, side, roof
    return 100, 90, 80, 120


def weights(rng, w, d):
    factor = {"sheet": 1.0, "stainless": 0.9, "polyester": 0.7}[rng["material"]]
    return tuple(round(v * factor, 1) for v in steel_weights(rng["kind"], w, d))


def write_enclosures():
    tree_cols = (["ID", "PARENTID", "IMAGEINDEX", "EXPANDED", "Descripcion", "TIPO", "ID_ENCLOSURE",
                  "Descripcion_Larga"] + ["FAMILIA-" + l for l in LANGS] + ["SUBFAMILIA-" + l for l in LANGS]
                 + ["MATERIAL-" + l for l in LANGS]
                 + ["FOTO", "CONJUNTOS", "ARMARIOS_CORRECTION", "HAYARMARIOS", "MARCA", "CANTIDAD"])
    tree = SqlFile("10_treeview_armarios.sql", "TREEVIEW_ARMARIOS", tree_cols,
                   "Enclosure catalogue tree: the root, chapters, ranges and the special enclosure.")

    def heading(i, parent, image, expanded, tipo, family, count, long_text=None):
        return [i, parent, image, expanded, family[1], tipo, None, long_text] + family + [None] * 12 + \
               [None, None, None, None, None, count]

    def leaf(rng):
        hs = sorted({s[0] for s in rng["sizes"]})
        ws = sorted({s[1] for s in rng["sizes"]})
        ds = sorted({s[2] for s in rng["sizes"]})
        def span(v):
            return "%d" % v[0] if v[0] == v[-1] else "%d-%d" % (v[0], v[-1])
        long_text = "%s · H %s · W %s · D %s mm" % (rng["code"], span(hs), span(ws), span(ds))
        return ([rng["tree"], rng["parent"], 2, 0, rng["sub"][1], "ARMARIO", str(rng["id"]), long_text]
                + rng["family"] + rng["sub"] + MATERIALS[rng["material"]]
                + [rng["foto"], rng["joinable"], rng["code"], None, None, len(rng["sizes"])])

    by_parent = {}
    for r in RANGES:
        by_parent.setdefault(r["parent"], []).append(r)
    tree.block("Root: the whole catalogue (opened at start-up).",
               [heading(1, 0, 0, -1, "MALVERTON", F_ROOT, len(RANGES))])
    tree.block("Chapters under the root: indoor, outdoor heavy duty; then the special enclosure.",
               [heading(10, 1, 1, -1, "CAPITULO", F_INDOOR, 6),
                heading(20, 1, 1, 0, "CAPITULO", F_OUTDOOR, 4),
                heading(30, 1, 3, 0, "ESPECIAL", F_SPECIAL, 1, "H × W × D mm")])
    tree.block("Indoor chapters: floor-standing enclosures and wall-mounting boxes.",
               [heading(100, 10, 1, 0, "CAPITULO", F_FLOOR, 3), heading(101, 10, 1, 0, "CAPITULO", F_WALL, 3)])
    tree.block("Outdoor chapters, one per heavy-duty range (the third one is opened for private areas).",
               [heading(200, 20, 1, 0, "CAPITULO", F_ZRTHD, 2), heading(201, 20, 1, 0, "CAPITULO", F_V7NHD, 1),
                heading(202, 20, 1, 0, "CAPITULO", F_QMHD, 1)])
    tree.block("Floor-standing ranges; the first one (3010) is the indoor default.",
               [leaf(r) for r in by_parent[100]])
    tree.block("Wall-mounting ranges: not joinable into suites.", [leaf(r) for r in by_parent[101]])
    tree.block("ZRTHD ranges: 2000 anti-posting (public-area default) and 2001 plain.",
               [leaf(r) for r in by_parent[200]])
    tree.block("V7NHD stainless range 2004 (private-area default).", [leaf(r) for r in by_parent[201]])
    tree.block("QMHD polyester range 2005.", [leaf(r) for r in by_parent[202]])
    counts = {"tree": tree.write()}

    arm = SqlFile("20_armarios.sql", "ARMARIOS",
                  ["REFERENCIA", "BORRADO", "ID_SUBFAMILIA", "ALTO", "ANCHO", "PROFUNDO", "precio",
                   "InstalacionEnPuerta", "InstalacionLateral", "InstalacionDetras", "InstalacionEnTecho"],
                  "Catalogue enclosures, one row per reference (H x W x D mm, price in EUR).")
    for rng in RANGES:
        rows = [[reference(rng, h, w, d), "N", rng["id"], h, w, d, price(rng, h, w, d),
                 "SI", "SI", rng["rear"], rng["roof"]] for (h, w, d) in sorted(rng["sizes"])]
        note = []
        if rng["rear"] == "NO":
            note.append("no unit on the rear (wall mounting)")
        if rng["roof"] == "NO":
            note.append("no unit on the roof (rain canopy)")
        arm.block("%s %s, family %d%s." % (rng["code"], rng["sub"][1], rng["id"],
                                            ": " + ", ".join(note) if note else ""), rows)
    counts["armarios"] = arm.write()

    dim = SqlFile("21_armarios_correccion_dimensiones.sql", "ARMARIOS_CORRECCION_DIMENSIONES",
                  ["GAMA_ARMARIOS", "Correction_Rear", "Correction_Door", "Correction_Side", "Correction_Roof"],
                  "Border (mm) subtracted from each face of an enclosure of a range before units are placed.")
    dim.block("One row per range code, the same border on every face.",
              [[c, float(v), float(v), float(v), float(v)] for c, v in CORRECTIONS.items()])
    counts["dim"] = dim.write()

    pesos = SqlFile("22_armarios_correccion_pesos.sql", "ARMARIOS_CORRECCION_PESOS",
                    ["GAMA_ARMARIOS", "HEIGHT", "WIDTH", "DEPTH", "ORDEN", "Weight_Rear", "Weight_Door",
                     "Weight_Side", "Weight_Roof"],
                    "Heaviest unit (kg) each face can carry, per range code and enclosure size.")
    seen = set()
    for rng in RANGES:
        rows = []
        for (h, w, d) in sorted(rng["sizes"]):
            key = (rng["code"], h, w, d)
            if key in seen:
                continue
            seen.add(key)
            rows.append([rng["code"], h, w, d, 1] + list(weights(rng, w, d)))
        factor = {"sheet": "steel values", "stainless": "90 % of the steel values",
                  "polyester": "70 % of the steel values"}[rng["material"]]
        if rows:
            pesos.block("%s (%s enclosures, %s)." % (rng["code"], rng["kind"], factor), rows)
    counts["pesos"] = pesos.write()

    colours = SqlFile("30_colores_armarios.sql", "COLORES_ARMARIOS",
                      ["TIPO_MATERIAL", "ORDEN", "color_r", "color_g", "color_b", "color_name", "color_ral",
                       "color_rgb", "solar_coeficient"],
                      "Colours offered per kind of material, with their solar absorption.")
    kind1 = [("RAL 7035", (203, 208, 204), 0.50), ("RAL 7032", (181, 176, 161), 0.55),
             ("RAL 9016", (241, 240, 234), 0.30), ("RAL 9010", (241, 236, 225), 0.30),
             ("RAL 6005", (17, 66, 50), 0.85), ("RAL 5010", (0, 79, 124), 0.80),
             ("No color", (192, 192, 192), 0.45)]

    def colour_rows(kind, items):
        return [[kind, i + 1, r, g, b, name, name, "%d,%d,%d" % (r, g, b), a]
                for i, (name, (r, g, b), a) in enumerate(items)]
    colours.block("Kind 1: steel sheet and stainless steel; the last row is the unpainted finish.",
                  colour_rows(1, kind1))
    colours.block("Kind 2: polyester.", colour_rows(2, kind1[:3]))
    counts["colores"] = colours.write()

    for rng in RANGES:
        enclosure_photo(rng)
    return counts


ENCLOSURE_FILL = {"sheet": "#cbd0cc", "stainless": "#d5d9dc", "polyester": "#d9d6c6"}


def enclosure_photo(rng):
    names = [(rng["foto"], False)]
    if rng["foto"].lower() in ("zhd-antiposting.jpg", "zhd-plain.jpg"):
        names.append((rng["foto"][:-4] + "-2m.jpg", True))
    for name, tall in names:
        body = ['<rect x="0" y="0" width="320" height="320" fill="#eef0f2"/>\n']
        kind = rng["kind"]
        if kind == "wall":
            x, y, w, h = 95, 60, 130, 170
        elif tall:
            x, y, w, h = 100, 20, 120, 250
        else:
            x, y, w, h = 100, 40, 120, 220
        fill = ENCLOSURE_FILL[rng["material"]]
        if kind == "heavy":
            body.append(rect(x - 10, y - 14, w + 20, 14, "#8c9196"))          # rain canopy
            body.append(rect(x - 5, y, w + 10, h, "#9aa0a6"))                 # outer wall
        body.append(rect(x, y, w, h, fill))
        body.append(rect(x + 8, y + 8, w - 16, h - 16, "none", "#6f757b", 1.5))  # door
        body.append(rect(x + w - 20, y + h / 2 - 15, 6, 30, "#3c3f44", "#3c3f44", 1))  # handle
        if rng["material"] == "stainless":
            for i in range(6):
                body.append(line(x + 12 + i * (w - 24) / 5, y + 12, x + 12 + i * (w - 24) / 5, y + h - 12,
                                 "#b9bec2", 1))
        if "antiposting" in name.lower():
            for i in range(0, int(h - 24), 12):
                for j in range(0, int(w - 40), 12):
                    body.append('<circle cx="%g" cy="%g" r="2" fill="#8f969c"/>\n' % (x + 14 + j, y + 14 + i))
        if kind in ("floor", "heavy"):
            body.append(rect(x, y + h, w, 16, "#4a4e53"))                     # plinth
        else:
            body.append(rect(x + 15, y - 12, 20, 12, "#6f757b") + rect(x + w - 35, y - 12, 20, 12, "#6f757b"))
        caption = rng["code"] + (" · 2000" if tall else "")
        body.append(label(160, 308, caption, 18, weight="bold"))
        svg(BMP, name, 320, 320, "".join(body))


# ================================================================ cooling units

AC_SIDE = {  # P35: (H, W, D, cut H, cut W, kg)
    300: (550, 285, 170, 470, 230, 16), 500: (700, 320, 200, 610, 260, 22),
    800: (850, 350, 220, 760, 290, 30), 1000: (950, 400, 250, 850, 340, 36),
    1500: (1100, 400, 280, 1000, 340, 45), 2000: (1300, 450, 300, 1180, 390, 55),
    2700: (1500, 500, 330, 1370, 440, 68), 3000: (1550, 520, 360, 1420, 460, 78),
    4000: (1650, 550, 400, 1520, 490, 90)}
AC_ROOF = {  # P35: (footprint H, W, height, cut H, cut W, kg)
    1000: (600, 400, 420, 500, 300, 40), 1500: (700, 450, 450, 560, 340, 48),
    2000: (750, 500, 480, 600, 380, 56), 3000: (800, 600, 520, 640, 460, 72),
    4000: (900, 650, 550, 720, 480, 85)}
AC_SLIM = {  # flat units, 135-150 deep
    500: (850, 400, 135, 760, 340, 20), 800: (1000, 420, 140, 900, 360, 27),
    1000: (1150, 450, 140, 1040, 390, 33), 1500: (1350, 480, 145, 1230, 420, 42),
    2000: (1500, 500, 150, 1380, 440, 52)}

AC_LADDER = {  # range: {(mounting, voltage): ratings}
    "NORMAL": {("LATERAL", 230): [300, 500, 800, 1000, 1500, 2000, 2700, 4000],
               ("LATERAL", 400): [1000, 1500, 2000, 2700, 4000],
               ("TECHO", 230): [1000, 1500, 2000, 3000, 4000],
               ("TECHO", 400): [1500, 2000, 3000, 4000]},
    "SLIM": {("LATERAL", 230): [500, 800, 1000, 1500, 2000], ("LATERAL", 400): [1000, 1500, 2000]},
    "OUTDOOR": {("LATERAL", 230): [800, 1500, 2000, 3000, 4000], ("LATERAL", 400): [1500, 2000, 3000, 4000]},
}
AC_OPTIONS = {  # range: reachable (stainless, UL) pairs
    "NORMAL": [(0, 0), (-1, 0), (0, -1), (-1, -1)],
    "SLIM": [(0, -1), (0, 0), (-1, -1)],
    "OUTDOOR": [(-1, 0)],
}
AC_SLOPE = {"NORMAL": -0.014, "SLIM": -0.016, "OUTDOOR": -0.011}   # m_50 per W of rated capacity
AC_PREFIX = {("NORMAL", "LATERAL"): "ACL", ("NORMAL", "TECHO"): "ACT", ("SLIM", "LATERAL"): "ACS",
             ("OUTDOOR", "LATERAL"): "ACO"}
AC_DRAWING = {("NORMAL", "LATERAL"): "ac_lat_%d", ("NORMAL", "TECHO"): "ac_roof_%d",
              ("SLIM", "LATERAL"): "ac_slim_%d", ("OUTDOOR", "LATERAL"): "ac_out_%d"}


def ac_size(rng, mounting, p):
    if rng == "SLIM":
        return AC_SLIM[p]
    if mounting == "TECHO":
        return AC_ROOF[p]
    h, w, d, ch, cw, kg = AC_SIDE[p]
    if rng == "OUTDOOR":
        kg = round(kg * 1.15)
    return (h, w, d, ch, cw, kg)


def ac_capacity(m, n, coef, te, ti):
    return m * te + n + (ti - 35) * coef


def write_cooling():
    cols = ["MODELO", "BORRADO", "TIPOMODEL", "MATERIALACEROINOXIDABLE", "CERTIFICACIONUL", "TENSION",
            "FRECUENCIA", "REG_MAX", "reg_min", "POTENCIA_L35_50HZ", "POTENCIA_L50_50HZ",
            "potencia_l35_el_50HZ", "potencia_l50_el_50HZ", "GAS", "m_50", "n_50", "Coef_50", "Montaje",
            "Alto", "Ancho", "Profundo", "Alto_Taladro", "Ancho_Taladro", "Peso", "IP", "Ruido",
            "MODELO_DIBUJO"]
    ac = SqlFile("40_climatizacion.sql", "CLIMATIZACION", cols,
                 "Air conditioners. Capacity = m_50*Te + n_50 + (Ti-35)*Coef_50 (W), Te and Ti 20-55 °C.")
    drawings_needed = {}
    for rng, ladder in AC_LADDER.items():
        for stainless, ul in AC_OPTIONS[rng]:
            for (mounting, voltage), ratings in ladder.items():
                rows = []
                for p in ratings:
                    m = round(AC_SLOPE[rng] * p, 3)
                    n = round(p - 35 * m, 3)
                    coef = round(0.02 * p, 3)
                    l50 = int(round(ac_capacity(m, n, coef, 50, 35)))
                    h, w, d, ch, cw, kg = ac_size(rng, mounting, p)
                    if stainless:
                        kg = round(kg * 1.05, 1)
                    model = "%s%d-%d%s%s" % (AC_PREFIX[(rng, mounting)], p, voltage,
                                             "X" if stainless else "", "U" if ul else "")
                    drawing = AC_DRAWING[(rng, mounting)] % p
                    drawings_needed[drawing] = (mounting, h, w, d, ch, cw, model.split("-")[0])
                    noise = int(round(55 + 13 * (math.log(p) - math.log(300)) / (math.log(4000) - math.log(300))))
                    rows.append([model, "N", rng, stainless, ul, voltage, "50/60", 55.0, 20.0, p, l50,
                                 int(round(0.45 * p)), int(round(0.55 * p)),
                                 "R134a" if p <= 1000 else "R513A", m, n, coef, mounting,
                                 h, w, d, ch, cw, float(kg), "IP55" if rng == "OUTDOOR" else "IP54", noise,
                                 drawing])
                ac.block("%s, %s, %s, %s, %d V: %s units." % (
                    rng, "stainless" if stainless else "painted", "UL" if ul else "no UL",
                    "side" if mounting == "LATERAL" else "roof", voltage, mounting), rows)
    counts = {"climatizacion": ac.write()}
    for name, (mounting, h, w, d, ch, cw, model) in drawings_needed.items():
        unit_drawing(name, mounting, h, w, d, ch, cw, model)

    counts.update(write_air_to_water())
    counts.update(write_air_to_air())
    return counts


# Air-to-water exchangers: model -> (nominal W at Ti 35 / Tw 10, nominal flow l/h, rated flows, size)
AW_SIDE = [
    ("AWL500", 500, 200, [100, 150, 200, 300], (600, 250, 110, 520, 200, 8), 45),
    ("AWL1000", 1000, 300, [100, 150, 200, 300, 400, 500], (750, 300, 130, 660, 240, 11), 47),
    ("AWL1500", 1500, 400, [200, 300, 400, 500, 600], (900, 320, 150, 800, 260, 14), 49),
    ("AWL2500", 2500, 500, [300, 400, 500, 600, 700, 800], (1100, 360, 170, 990, 300, 19), 52),
    ("AWL4000", 4000, 800, [500, 600, 700, 800, 1000, 1500], (1350, 400, 200, 1230, 340, 25), 55),
    ("AWL6000", 6000, 1000, [800, 1000, 1500, 2000], (1600, 450, 230, 1470, 390, 32), 58),
    ("AWL8000", 8000, 1500, [1500, 2000], (1800, 500, 250, 1660, 440, 40), 60),
]
AW_ROOF = [  # footprint H, W, height, cut H, cut W, kg
    ("AWT1000", 1000, 500, [300, 400, 500], (550, 400, 300, 450, 300, 15), 48),
    ("AWT1500", 1500, 500, [300, 400, 500], (650, 450, 320, 540, 340, 20), 50),
    ("AWT2000", 2000, 500, [300, 400, 500], (750, 500, 350, 630, 380, 26), 53),
]
# Sort key of every combination: models in ascending capacity at any shared flow.
AW_ORDER = ["AWL500", "AWT1000", "AWL1000", "AWT1500", "AWL1500", "AWT2000", "AWL2500",
            "AWL4000", "AWL6000", "AWL8000"]
# Capacity against flow, as a fraction of the nominal capacity (flow / nominal flow -> factor).
FLOW_CURVE = [(0.25, 0.55), (0.5, 0.75), (0.67, 0.85), (1.0, 1.0), (1.33, 1.06), (1.67, 1.10), (2.0, 1.13)]


def flow_factor(r):
    if r <= FLOW_CURVE[0][0]:
        return FLOW_CURVE[0][1]
    for (x0, y0), (x1, y1) in zip(FLOW_CURVE, FLOW_CURVE[1:]):
        if r <= x1:
            return y0 + (y1 - y0) * (r - x0) / (x1 - x0)
    return FLOW_CURVE[-1][1]


def write_air_to_water():
    cols = ["MODELO", "BORRADO", "CAUDAL", "MATERIALACEROINOXIDABLE", "CERTIFICACIONUL", "VOLTAJE", "ORDEN",
            "Potencia", "m", "n", "Coef1", "Coef2", "Montaje", "Alto", "Ancho", "Profundo", "Alto_Taladro",
            "Ancho_Taladro", "Peso", "IP", "Ruido", "MODELO_DIBUJO"]
    aw = SqlFile("41_intercambiadores_agua.sql", "INTERCAMBIADORES_AGUA", cols,
                 "Air-to-water exchangers, one row per rated water flow (l/h). With k = Potencia/25:\n"
                 "-- capacity = m*Tw + n + (Ti-35)*c, m = -k, n = 35k, c = Coef1 (Ti <= 35) or Coef2 (Ti > 35).")

    def rows_for(model, nominal, nominal_flow, flows, size, noise, stainless, voltage, mounting, drawing):
        h, w, d, ch, cw, kg = size
        if stainless:
            kg = kg * 1.1
        name = "%s-%d%s" % (model, voltage, "X" if stainless else "")
        out = []
        for q in flows:
            p = int(round(nominal * flow_factor(q / nominal_flow) / 10.0) * 10)
            k = p / 25.0
            out.append([name, "N", q, stainless, 0, voltage, AW_ORDER.index(model) + 1, p, round(-k, 3),
                        round(35 * k, 3), round(k, 3), round(0.9 * k, 3), mounting, h, w, d, ch, cw,
                        round(kg, 1), "IP55", noise, drawing])
        return out

    for stainless in (0, -1):
        for voltage in (230, 400):
            for model, nominal, nf, flows, size, noise in AW_SIDE:
                drawing = "aw_lat_%s" % model[3:]
                aw.block("%s, %s, %d V, side unit, nominal %d W at %d l/h." % (
                    model, "stainless" if stainless else "painted", voltage, nominal, nf),
                    rows_for(model, nominal, nf, flows, size, noise, stainless, voltage, "LATERAL", drawing))
    for model, nominal, nf, flows, size, noise in AW_ROOF:
        drawing = "aw_roof_%s" % model[3:]
        aw.block("%s roof unit: painted, no UL, 230 V only; nominal %d W at %d l/h." % (model, nominal, nf),
                 rows_for(model, nominal, nf, flows, size, noise, 0, 230, "TECHO", drawing))
    for model, nominal, nf, flows, size, noise in AW_SIDE:
        h, w, d, ch, cw, kg = size
        unit_drawing("aw_lat_%s" % model[3:], "LATERAL", h, w, d, ch, cw, model)
    for model, nominal, nf, flows, size, noise in AW_ROOF:
        h, w, d, ch, cw, kg = size
        unit_drawing("aw_roof_%s" % model[3:], "TECHO", h, w, d, ch, cw, model)
    return {"agua": aw.write()}


AA = [  # model, R W/K, consumption W, ext/int m3/h, outline, cut-out, kg, noise
    ("AAL17", 17, 30, 200, 180, (700, 280, 90), (600, 220), 9, 48),
    ("AAL35", 35, 50, 400, 350, (1000, 350, 110), (890, 290), 14, 52),
    ("AAL60", 60, 90, 650, 600, (1300, 420, 130), (1180, 360), 22, 56),
    ("AAL90", 90, 140, 900, 850, (1600, 480, 150), (1480, 420), 30, 60),
]


def write_air_to_air():
    cols = ["MODELO", "BORRADO", "Rendimiento", "m_50", "n_50", "Voltaje", "CONSUMO", "CAUDAL_EXTERNO",
            "CAUDAL_INTERNO", "Montaje", "Alto", "Ancho", "Profundo", "Alto_Taladro", "Ancho_Taladro", "Peso",
            "IP", "Ruido", "MODELO_DIBUJO"]
    aa = SqlFile("42_intercambiadores_aire.sql", "INTERCAMBIADORES_AIRE", cols,
                 "Air-to-air exchangers. Specific output = m_50 + n_50/dT (W/K); at dT 10 K it equals Rendimiento.")
    rows = []
    for model, r, cons, ext, inn, (h, w, d), (ch, cw), kg, noise in AA:
        drawing = "aa_lat_%d" % r
        rows.append([model, "N", float(r), round(0.9 * r, 3), float(r), 230, cons, ext, inn, "LATERAL",
                     h, w, d, ch, cw, float(kg), "IP54", noise, drawing])
        unit_drawing(drawing, "LATERAL", h, w, d, ch, cw, model)
    aa.block("The four side-mounted models, 230 V.", rows)
    return {"aire": aa.write()}


def unit_drawing(name, mounting, h, w, d, ch, cw, model):
    """Front and side view (or top and side view for roof units) with the main dimensions."""
    W, H = 480, 360
    body = [label(W / 2, 24, model, 16, weight="bold")]
    if mounting == "TECHO":
        # top view: footprint h x w with the cut-out dashed; front view: width w, height d
        scale = min(170.0 / max(h, w), 0.3)
        fw, fh = w * scale, h * scale
        x0, y0 = 70, 60
        body.append(rect(x0, y0, fw, fh, "#dde3e8"))
        body.append(rect(x0 + (fw - cw * scale) / 2, y0 + (fh - ch * scale) / 2, cw * scale, ch * scale,
                         "none", "#3c3f44", 1.5, 'stroke-dasharray="6,4"'))
        body.append(hdim(x0, x0 + fw, y0 + fh + 24, "%d" % w))
        body.append(vdim(x0 - 18, y0, y0 + fh, "%d" % h))
        body.append(label(x0 + fw / 2, y0 + fh + 50, "%d × %d" % (ch, cw), 12, fill="#6f757b"))
        sx, sh = 290, d * scale
        base = y0 + fh
        body.append(rect(sx, base - sh, fw, sh, "#dde3e8"))
        body.append(line(sx - 20, base, sx + fw + 20, base, "#3c3f44", 3))
        body.append(hdim(sx, sx + fw, base + 24, "%d" % w))
        body.append(vdim(sx + fw + 40, base - sh, base, "%d" % d))
    else:
        scale = min(260.0 / h, 200.0 / (w + d))
        fw, fh = w * scale, h * scale
        x0, y0 = 80, 50
        body.append(rect(x0, y0, fw, fh, "#dde3e8"))
        for i in range(1, 6):
            body.append(line(x0 + 8, y0 + fh * i / 7, x0 + fw - 8, y0 + fh * i / 7, "#9aa0a6", 1))
        body.append(rect(x0 + (fw - cw * scale) / 2, y0 + (fh - ch * scale) / 2, cw * scale, ch * scale,
                         "none", "#3c3f44", 1.5, 'stroke-dasharray="6,4"'))
        body.append(hdim(x0, x0 + fw, y0 + fh + 22, "%d" % w))
        body.append(vdim(x0 - 20, y0, y0 + fh, "%d" % h))
        body.append(label(x0 + fw / 2, y0 + fh + 46, "%d × %d" % (ch, cw), 12, fill="#6f757b"))
        sx = x0 + fw + 90
        body.append(rect(sx, y0, d * scale, fh, "#dde3e8"))
        body.append(line(sx, y0 - 10, sx, y0 + fh + 10, "#3c3f44", 3))
        body.append(hdim(sx, sx + d * scale, y0 + fh + 22, "%d" % d))
    body.append(label(W - 12, H - 12, "mm", 12, anchor="end", fill="#6f757b"))
    svg(ESQUEMAS, name + ".jpg", W, H, "".join(body))


# ================================================================ fans

FRAMES = [  # frame, airflow 50/60 Hz (standard filter), dimension, AC W, DC W, kg, grille kg, grilles
    ("S1", 24, 27, "116 x 116 x 55", 8, 3, 0.4, 0.1),
    ("S2", 55, 62, "150 x 150 x 70", 14, 5, 0.7, 0.15),
    ("S3", 105, 118, "204 x 204 x 90", 20, 9, 1.1, 0.25),
    ("S4", 180, 202, "255 x 255 x 105", 38, 16, 1.8, 0.4),
    ("S5", 300, 336, "291 x 291 x 120", 55, 28, 2.6, 0.5),
    ("S6", 550, 616, "291 x 291 x 150", 90, 40, 3.8, 0.7),
    ("S7", 850, 952, "323 x 323 x 160", 150, 40, 6.0, 1.0),
]
FAN_VOLTAGES = {24: ["S1", "S2", "S3", "S4", "S5"], 48: ["S1", "S2", "S3", "S4", "S5"],
                115: ["S1", "S2", "S3", "S4", "S5", "S6", "S7"], 230: ["S1", "S2", "S3", "S4", "S5", "S6", "S7"],
                400: ["S5", "S6", "S7"]}
FAN_VARIANTS = [  # IP, TIPO, airflow factor, filter code, TIPO_FILTRO, funcion
    ("IP54", 0, 1.0, "S", "ESTANDAR", "IP54 · G3"),
    ("IP54", 1, 0.9, "G", "GRASAS", "IP54 · G4 · oil"),
    ("IP54", 2, 0.95, "I", "INSECTOS", "IP54 · 1 mm"),
    ("IP54", 3, 0.75, "F", "FINO", "IP54 · M5"),
    ("IP55", 0, 0.85, "H", "ESTANDAR", "IP55 · G4"),
]


def frame_key(frame):
    return "FF2%02d" % int(frame[1:])


def write_fans():
    cols = ["BORRADO", "CAUDAL_50", "CAUDAL_60", "VOLTAJE", "IP", "TIPO", "TIPO_FILTRO", "CAPOIP55",
            "VENTILADOR_RAL7032", "VENTILADOR_RAL7035", "VENTILADOR_RAL7032_NOXEL", "REJILLA_7032", "REJILLA_7035",
            "NUM_REJILLAS", "FILTRO", "funcion", "dimension", "peso", "peso_rejilla", "potencia", "imax",
            "MODELO_DIBUJO"]
    fans = SqlFile("50_ventiladores.sql", "ventiladores", cols,
                   "Filter fans with their outlet grilles and filters, and the IP55 hoods.\n"
                   "-- NOXEL is <frame>/<voltage>-<IP>-<filter kind>; a hood row carries the frame key alone.")
    frames = {f[0]: f for f in FRAMES}
    for voltage, names in FAN_VOLTAGES.items():
        for fname in names:
            f, c50, c60, dim, wac, wdc, kg, gkg = frames[fname]
            dc = voltage in (24, 48)
            rows = []
            for ip, tipo, factor, code, tipo_filtro, funcion in FAN_VARIANTS:
                q50 = int(round(c50 * factor))
                q60 = q50 if dc else int(round(c60 * factor))
                key = frame_key(f)
                only_7035 = f == "S1" and ip == "IP54"
                ref32 = "-" if only_7035 else "FV%s-%03d%s-32" % (key[2:], voltage, code)
                ref35 = "FV%s-%03d%s-35" % (key[2:], voltage, code)
                grille_code = "H" if ip == "IP55" else "S" if tipo == 0 else code
                grille32 = "-" if only_7035 else "FG%s-%s-32" % (key[2:], grille_code)
                grille35 = "FG%s-%s-35" % (key[2:], grille_code)
                filtro = "-" if tipo == 0 else "FM%s-%s" % (key[2:], code)
                power = wdc if dc else wac
                if voltage == 400:
                    power = round(wac * 1.1)
                imax = round(1.3 * power / voltage, 3)
                rows.append(["N", q50, q60, voltage, ip, tipo, tipo_filtro, None, ref32, ref35,
                             "%s/%03d-%s-%d" % (key, voltage, ip[2:], tipo), grille32, grille35,
                             2 if f == "S7" else 1, filtro, funcion + (" · %d V DC" % voltage if dc else
                                                                      " · %d V AC" % voltage),
                             dim, kg, gkg, float(power), imax, "vent_%s" % f.lower()])
            fans.block("Frame %s (%s), %d V %s: IP54 standard, greasy, insect, fine filter; IP55." % (
                f, frame_key(f), voltage, "DC" if dc else "AC"), rows)
    hoods = []
    for f, *_ in FRAMES:
        key = frame_key(f)
        for tipo, suffix in ((-2, "35"), (-3, "X")):
            hoods.append(["N", 0, 0, 0, "IP55", tipo, "CAPO", "FH%s-%s" % (key[2:], suffix), "-", "-", key,
                          None, None, None, None, None, None, None, None, None, None, "vent_%s" % f.lower()])
    fans.block("IP55 hoods, one per frame and kind: TIPO -2 coated steel RAL 7035, -3 stainless steel.", hoods)
    counts = {"ventiladores": fans.write()}
    for f, c50, c60, dim, *_ in FRAMES:
        fan_drawing("vent_%s" % f.lower(), f, dim)

    box = SqlFile("51_ventiladores_fanbox.sql", "VENTILADORES_FANBOX",
                  ["REFERENCE", "RANGE", "A1_NUMBER_GRID_DOOR", "A1_NUMBER_GRID_SIDE", "A1_NUMBER_FANBOX_DOOR",
                   "A1_NUMBER_FANBOX_SIDE", "A1_REFERENCE_GRID", "A1_REFERENCE_FANBOX_24", "A1_REFERENCE_FANBOX_115",
                   "A1_REFERENCE_FANBOX_230", "A2_NUMBER_GRID_DOOR", "A2_NUMBER_GRID_SIDE", "A2_NUMBER_FANBOX_ROOF",
                   "A2_NUMBER_CORVANE", "A2_REFERENCE_FILTER", "A2_REFERENCE_CORVANE", "A3_NUMBER_REJILLA_INTERIOR",
                   "A3_NUMBER_ZOCALO", "A3_NUMBER_FANBOX_ROOF", "A3_NUMBER_CORVANE", "A3_REFERENCE_REJILLA",
                   "A3_REFERENCE_ZOCALO1", "A3_REFERENCE_ZOCALO2", "A3_REFERENCE_FILTER", "A3_REFERENCE_CORVANE"],
                  "Fan-box kits of the heavy-duty enclosures, one row per reference.\n"
                  "-- Side counts are per side. Architectures: 1 S-Line, 2 T-Line, 3 I-Line.")
    for rng in RANGES:
        if rng["kind"] != "heavy":
            continue
        rows = []
        for (h, w, d) in sorted(rng["sizes"]):
            a1_door = 2 if w <= 800 else 4
            side = 0 if d <= 400 else 2
            a2_door = 2 if w <= 600 else 4
            roof = 1 if w <= 600 else 2 if w <= 800 else 3 if w <= 1000 else 4
            corvane = "CRV-%04d-%04d" % (w, d)
            rows.append([reference(rng, h, w, d), rng["code"], a1_door, side, a1_door, side, "FBG-IP55",
                         "FBX-024", "FBX-115", "FBX-230", a2_door, side, roof, 1, "FBF-T", corvane,
                         roof, 1, roof, 1, "FBR-I", "PLT-%04d-%04d-A" % (w, d), "PLT-%04d-%04d-B" % (w, d),
                         "FBF-I", corvane])
        box.block("%s (%s), %d references." % (rng["sub"][1], rng["code"], len(rows)), rows)
    counts["fanbox"] = box.write()

    flow = SqlFile("52_ventiladores_fanbox_caudal.sql", "VENTILADORES_FANBOX_CAUDAL",
                   ["NUM_FANBOX", "S_LINE", "T_LINE", "I_LINE"],
                   "Airflow (m3/h) moved by 1 to 4 fan boxes in each architecture.")
    flow.block("S-Line, T-Line, I-Line.", [[1, 180.0, 230.0, 210.0], [2, 340.0, 440.0, 400.0],
                                           [3, 480.0, 630.0, 580.0], [4, 600.0, 800.0, 740.0]])
    counts["fanbox_caudal"] = flow.write()
    return counts


def fan_drawing(name, frame, dim):
    hh, ww, dd = [int(x) for x in dim.split(" x ")]
    W, H = 480, 360
    s = 200.0 / 323
    side = ww * s
    x0, y0 = 70, 60
    # Captioned as the references of the frame's fans begin (FV204-...).
    body = [label(W / 2, 28, "FV" + frame_key(frame)[2:], 16, weight="bold")]
    body.append(rect(x0, y0, side, side, "#dde3e8"))
    for i in range(1, 8):
        body.append(line(x0 + 10, y0 + side * i / 8, x0 + side - 10, y0 + side * i / 8, "#6f757b", 2))
    body.append(hdim(x0, x0 + side, y0 + side + 24, "%d" % ww))
    body.append(vdim(x0 - 20, y0, y0 + hh * s, "%d" % hh))
    sx = x0 + side + 90
    body.append(rect(sx, y0, dd * s, side, "#dde3e8"))
    body.append('<circle cx="%g" cy="%g" r="%g" fill="none" stroke="#3c3f44" stroke-width="1.5"/>\n'
                % (sx + dd * s / 2, y0 + side / 2, min(dd * s, side) / 2.5))
    body.append(line(sx, y0 - 10, sx, y0 + side + 10, "#3c3f44", 3))
    body.append(hdim(sx, sx + dd * s, y0 + side + 24, "%d" % dd))
    body.append(label(W - 12, H - 12, "mm", 12, anchor="end", fill="#6f757b"))
    svg(ESQUEMAS, name + ".jpg", W, H, "".join(body))


# ================================================================ heaters and control devices

HEATERS = [  # TIPO, prefix, powers, bands
    (2, "HA", [10, 20, 30, 50, 75, 100, 150], [(12, 24), (110, 250), (270, 420)]),
    (0, "HI", [10, 20, 30, 45, 60, 90, 150], [(12, 24), (110, 250), (270, 420)]),
    (1, "HF", [170, 250, 400, 550], [(110, 250)]),
    (4, "HU", [10, 20, 40, 60, 100, 150, 200], [(110, 250)]),
]
HEATER_NAMES = {2: "aluminium, no fan", 0: "insulated, no fan", 1: "insulated, with fan", 4: "ultrathin"}


def heater_size(tipo, p):
    if tipo == 1:
        scale = {170: 0.85, 250: 0.92, 400: 1.0, 550: 1.1}[p]
        return (int(150 * scale), int(100 * scale), int(110 * scale), round(0.6 + 0.6 * (p - 170) / 380, 2))
    if tipo == 4:
        length = int(round(100 + 2 * p))
        return (length if p >= 60 else 120 + p * 2, 150 if p >= 60 else 100, 8, round(0.1 + 0.0035 * p, 2))
    t = (p - 10) / 140.0
    if tipo == 2:
        return (int(60 + 160 * t), int(45 + 35 * t), int(30 + 40 * t), round(0.1 + 0.9 * t, 2))
    return (int(60 + 120 * t), int(45 + 25 * t), int(30 + 25 * t), round(0.1 + 0.6 * t, 2))


def write_heaters():
    heat = SqlFile("60_calefactoras.sql", "calefactoras",
                   ["MODELO", "BORRADO", "TIPO", "POTENCIA", "VOLTAJE_MIN", "VOLTAJE_MAX", "intensidad_nominal",
                    "intensidad_arranque", "alto", "ancho", "profundo", "peso"],
                   "Enclosure heaters. TIPO 2 aluminium, 0 insulated, 1 fan heater, 4 ultrathin; currents in A.")
    for tipo, prefix, powers, bands in HEATERS:
        for vmin, vmax in bands:
            nominal_v = 24 if vmax == 24 else 230 if vmax == 250 else 400
            rows = []
            for p in powers:
                inom = round(p / nominal_v, 3)
                start = 0.0 if tipo == 4 else round(inom * (3.5 if tipo == 1 else 3.0 if tipo == 2 else 2.5), 3)
                h, w, d, kg = heater_size(tipo, p)
                rows.append(["%s-%03d-%03d" % (prefix, p, nominal_v), "N", tipo, p, vmin, vmax, inom, start,
                             h, w, d, float(kg)])
            heat.block("Type %d (%s), band %d-%d V." % (tipo, HEATER_NAMES[tipo], vmin, vmax), rows)
    for tipo, prefix, _, _ in HEATERS:
        heater_drawing(tipo, prefix)
    counts = {"calefactoras": heat.write()}
    counts["control"] = write_control()
    return counts


HEATER_DRAWINGS = {2: "calefactora_aluminio", 0: "calefactora_aislada", 1: "calefactora_ventilador",
                   4: "calefactora_ultrafina"}


def heat_arrow(x1, y1, x2, y2):
    """A warm-air arrow."""
    return (line(x1, y1, x2, y2, "#d9531e", 3)
            + '<circle cx="%g" cy="%g" r="4" fill="#d9531e"/>\n' % (x2, y2))


def heater_drawing(tipo, prefix):
    """The enclosure in section with the heater of the range where it is mounted and how it
    spreads its heat: finned aluminium all round, insulated upward, the fan heater a forced
    stream, the ultrathin plate on the wall near the equipment."""
    W, H = 640, 400
    body = [label(W / 2, 26, prefix, 16, weight="bold")]
    x0, y0, ew, eh = 200, 44, 240, 330
    body.append(rect(x0, y0, ew, eh, "#f2f2f2"))
    body.append(rect(x0 + 12, y0 + 12, ew - 24, eh - 24, "none", "#9aa0a6", 1))
    for k in range(3):  # the equipment on its plate
        body.append(rect(x0 + 40 + k * 56, y0 + 60, 44, 90, "#dde3e8", "#9aa0a6", 1.5))
    cx, cy = x0 + ew / 2, y0 + eh - 70
    if tipo == 2:
        body.append(rect(cx - 40, cy - 22, 80, 44, "#c8ccd0"))
        for k in range(7):
            body.append(line(cx - 34 + k * 11.3, cy - 22, cx - 34 + k * 11.3, cy + 22, "#3c3f44", 1.5))
        for dx, dy in [(-70, -40), (0, -70), (70, -40), (-75, 10), (75, 10)]:
            body.append(heat_arrow(cx + dx * 0.55, cy + dy * 0.5, cx + dx, cy + dy))
    elif tipo == 0:
        body.append(rect(cx - 40, cy - 20, 80, 40, "#e9ecef"))
        body.append(line(cx - 30, cy, cx + 30, cy, "#3c3f44", 2))
        for dx in (-25, 0, 25):
            body.append(heat_arrow(cx + dx, cy - 26, cx + dx, cy - 90))
    elif tipo == 1:
        body.append(rect(cx - 45, cy - 26, 90, 52, "#e9ecef", extra='rx="6"'))
        body.append('<circle cx="%g" cy="%g" r="16" fill="#ffffff" stroke="#3c3f44" stroke-width="2"/>\n' % (cx, cy))
        for k in range(4):
            a = math.radians(45 + 90 * k)
            body.append(line(cx, cy, cx + 14 * math.cos(a), cy + 14 * math.sin(a), "#3c3f44", 2.5))
        body.append(heat_arrow(cx, cy - 32, cx, cy - 170))
        body.append(heat_arrow(cx - 20, cy - 32, cx - 60, cy - 150))
        body.append(heat_arrow(cx + 20, cy - 32, cx + 60, cy - 150))
    else:
        px = x0 + 14
        body.append(rect(px, y0 + 170, 8, 110, "#c8ccd0"))
        for k in range(4):
            y = y0 + 185 + k * 28
            body.append(heat_arrow(px + 12, y, px + 60, y - 14))
    svg(ESQUEMAS, HEATER_DRAWINGS[tipo] + ".jpg", W, H, "".join(body))


DEVICES = {  # APARATO_ID: (code, picture, contact, ES, FR, EN, RU)
    8516: ("NC", "termostato_NC.jpg", "NC", "Termostato bimetálico NC", "Thermostat bilame NF",
           "Bimetal thermostat NC", "Биметаллический термостат НЗ"),
    8517: ("NO", "termostato_NA.jpg", "NO", "Termostato bimetálico NA", "Thermostat bilame NO",
           "Bimetal thermostat NO", "Биметаллический термостат НО"),
    8518: ("DB", "termostato_doble.jpg", "NC + NO", "Termostato bimetálico doble", "Thermostat bilame double",
           "Double bimetal thermostat", "Двойной биметаллический термостат"),
    8519: ("CO", "termostato_NA_NC.jpg", "CO", "Termostato bimetálico conmutado", "Thermostat bilame inverseur",
           "Bimetal changeover thermostat", "Биметаллический термостат с переключающим контактом"),
    8520: ("HT", "higrometro_lcd.jpg", "2 x CO", "Higrotermostato electrónico", "Hygrothermostat électronique",
           "Electronic hygrotherm", "Электронный гигротермостат"),
    8521: ("TE", "termostato_lcd.jpg", "CO", "Termostato electrónico", "Thermostat électronique",
           "Electronic thermostat", "Электронный термостат"),
    8522: ("HY", "higrometro_lcd.jpg", "CO", "Higrostato electrónico", "Hygrostat électronique",
           "Electronic hygrostat", "Электронный гигростат"),
}
FUNCTION_WORDS = {8508: ("calefacción", "chauffage", "heating", "обогрев", "H"),
                  8509: ("ventilación", "ventilation", "ventilation", "вентиляция", "V"),
                  8510: ("calefacción y ventilación", "chauffage et ventilation", "heating and ventilation",
                         "обогрев и вентиляция", "HV")}
BIMETAL = [(8516, 8508), (8517, 8509), (8518, 8510), (8519, 8510)]
ELECTRONIC = [(8521, 8508, 0), (8521, 8508, 1), (8522, 8508, 0), (8521, 8509, 0), (8521, 8509, 1),
              (8521, 8510, 0), (8521, 8510, 1), (8521, 8510, 2), (8520, 8510, 0)]


def write_control():
    ctl = SqlFile("61_control.sql", "CONTROL",
                  ["ID", "TECNOLOGIA_ID", "TEMPERATURA_ID", "TENSION_APARATO", "FUNCION_ID", "APARATO_ID",
                   "NUM_SONDAS", "RANGO_TEMPERATURA", "CONTACTO", "REFERENCIA_APARATO", "DESCRIPCION_ES",
                   "DESCRIPCION_FR", "DESCRIPCION_EN", "REFERENCIA_SONDA", "DESCRIPCION_RU", "OBSERVACIONES"],
                  "Thermostats, hygrostats and probes, read by column position in ID order.\n"
                  "-- Order: bimetal before electronic, °C before °F, then 230V, 115V, 24V; in each voltage\n"
                  "-- the functions first appear as heating, ventilation, both.")
    next_id = 1
    supplies = {"230V": ("10 A 250 V AC", "230 V AC"), "115V": ("10 A 125 V AC", "115 V AC"),
                "24V": ("5 A 24 V AC/DC", "24 V AC/DC")}
    for tech, combos in ((8502, BIMETAL), (8503, ELECTRONIC)):
        for scale in (8505, 8506):
            t_range = "0..60 °C" if scale == 8505 else "32..140 °F"
            for volt in ("230V", "115V", "24V"):
                rows = []
                for combo in combos:
                    device, function = combo[0], combo[1]
                    probes = combo[2] if len(combo) > 2 else 0
                    code, _, contact, es, fr, en, ru = DEVICES[device]
                    rating, supply = supplies[volt]
                    fes, ffr, fen, fru, fcode = FUNCTION_WORDS[function]
                    span = "50..90 %RH" if device == 8522 else \
                        (t_range + " / 50..90 %RH" if device == 8520 else t_range)
                    if tech == 8502:
                        ref = "CTB-%s-%s-%s" % (code, volt[:-1].zfill(3), "C" if scale == 8505 else "F")
                        tail = ", %s, %s" % (span, rating)
                    else:
                        ref = "CTE-%s%s-%s-%s" % (code, fcode if device == 8521 else "",
                                                 volt[:-1].zfill(3), "C" if scale == 8505 else "F")
                        tail = ", %s, %s" % (span, supply)
                    probe = "PRB-NTC-2M" if probes else "-"
                    extra = {0: ("", "", "", ""), 1: (" + 1 sonda", " + 1 sonde", " + 1 probe", " + 1 датчик"),
                             2: (" + 2 sondas", " + 2 sondes", " + 2 probes", " + 2 датчика")}[probes]
                    rows.append([next_id, tech, scale, volt, function, device, probes, span, contact, ref,
                                 "%s (%s)%s%s" % (es, fes, tail, extra[0]),
                                 "%s (%s)%s%s" % (fr, ffr, tail, extra[1]),
                                 "%s (%s)%s%s" % (en, fen, tail, extra[2]), probe,
                                 "%s (%s)%s%s" % (ru, fru, tail, extra[3]), None])
                    next_id += 1
                ctl.block("%s, %s, %s." % ("Bimetal" if tech == 8502 else "Electronic",
                                           "°C" if scale == 8505 else "°F", volt), rows)
    for device, (code, picture, *_rest) in DEVICES.items():
        device_picture(picture, device)
    return ctl.write()


def device_picture(name, device):
    W = H = 240
    body = [rect(60, 30, 120, 180, "#e9ecef", "#3c3f44", 2, 'rx="8"')]
    body.append(rect(40, 110, 20, 30, "#9aa0a6") + rect(180, 110, 20, 30, "#9aa0a6"))   # DIN-rail clip
    if device in (8520, 8521, 8522):
        body.append(rect(78, 55, 84, 50, "#b8d8c0", "#3c3f44", 1.5))
        body.append(label(120, 90, "%RH" if device != 8521 else "23.5°", 18, weight="bold"))
        body.append('<circle cx="95" cy="150" r="10" fill="#9aa0a6"/><circle cx="145" cy="150" r="10" fill="#9aa0a6"/>\n')
        if device == 8520:
            body.append(label(120, 195, "°C / %RH", 12))
    else:
        dials = 2 if device == 8518 else 1
        for i in range(dials):
            cy = 95 + i * 70 if dials == 2 else 110
            body.append('<circle cx="120" cy="%g" r="28" fill="#ffffff" stroke="#3c3f44" stroke-width="2"/>\n' % cy)
            body.append(line(120, cy, 120, cy - 22, "#c0392b", 3))
        text = {8516: "NC", 8517: "NO", 8518: "NC + NO", 8519: "NC / NO"}[device]
        body.append(label(120, 200, text, 14, weight="bold"))
    svg(BMP, name.lower(), W, H, "".join(body))


# ================================================================ equipment tree

# Groups: ID, kind, caption words (ES, EN, FR, DE, IT, RU), photo, simultaneity, voltage text
GROUPS = [
    (1001, 1, ("Interruptores magnetotérmicos", "Miniature circuit breakers", "Disjoncteurs modulaires",
               "Leitungsschutzschalter", "Interruttori magnetotermici", "Автоматические выключатели"),
     "pd_mcb.jpg", 80, None, "MCB"),
    (1002, 2, ("Interruptores de caja moldeada", "Moulded-case breakers", "Disjoncteurs boîtier moulé",
               "Kompaktleistungsschalter", "Interruttori scatolati", "Автоматы в литом корпусе"),
     "pd_mccb.jpg", 80, None, "MCCB"),
    (1003, 3, ("Fusibles", "Fuses", "Fusibles", "Sicherungen", "Fusibili", "Предохранители"),
     "pd_fuse.jpg", 80, None, "FU"),
    (1004, 4, ("Contactores", "Contactors", "Contacteurs", "Schütze", "Contattori", "Контакторы"),
     "pd_contactor.jpg", 70, "230 V", "KM"),
    (1005, 5, ("Relés y temporizadores", "Relays and timers", "Relais et temporisateurs",
               "Relais und Zeitrelais", "Relè e temporizzatori", "Реле и таймеры"),
     "pd_relay.jpg", 70, "230 V", "K"),
    (1006, 6, ("Protección de motores", "Motor protection", "Protection des moteurs", "Motorschutz",
               "Protezione motori", "Защита двигателей"),
     "pd_motor_protection.jpg", 80, None, "Q"),
    (1007, 7, ("Variadores de frecuencia", "Frequency drives", "Variateurs de fréquence",
               "Frequenzumrichter", "Inverter", "Преобразователи частоты"),
     "pd_drive.jpg", 100, None, "VFD"),
    (1008, 8, ("Autómatas y E/S", "PLC and I/O", "Automates et E/S", "SPS und E/A", "PLC e I/O",
               "ПЛК и ввод-вывод"),
     "pd_plc.jpg", 100, None, "PLC"),
    (1009, 13, ("Fuentes de alimentación por potencia", "Power supplies by rating",
                "Alimentations par puissance", "Netzteile nach Leistung", "Alimentatori per potenza",
                "Блоки питания по мощности"),
     "pd_power_supply.jpg", 90, None, "PSU"),
    (1010, 12, ("Transformadores", "Transformers", "Transformateurs", "Transformatoren", "Trasformatori",
                "Трансформаторы"),
     "pd_transformer.jpg", 100, None, "T"),
    (1011, 10, ("Electrónica y comunicaciones", "Electronics and communication", "Électronique et communication",
                "Elektronik und Kommunikation", "Elettronica e comunicazione", "Электроника и связь"),
     "pd_electronics.jpg", 100, None, "HMI"),
    (1012, 11, ("Iluminación y ventiladores internos", "Lighting and internal fans",
                "Éclairage et ventilateurs internes", "Beleuchtung und Innenlüfter",
                "Illuminazione e ventole interne", "Освещение и внутренние вентиляторы"),
     "pd_lighting.jpg", 50, None, "LED"),
    (1013, 14, ("Pequeños aparatos, 1 W cada uno", "Small devices, 1 W each", "Petits appareils, 1 W chacun",
                "Kleingeräte, je 1 W", "Piccoli apparecchi, 1 W ciascuno", "Мелкие устройства, по 1 Вт"),
     "pd_small_devices.jpg", 100, None, "1 W"),
    (1014, 19, ("Otros equipos", "Other equipment", "Autres équipements", "Sonstige Geräte",
                "Altre apparecchiature", "Прочее оборудование"),
     "pd_other.jpg", 100, None, "…"),
]


def L(power, es, en, fr, de, it, ru, entered=False):
    return dict(power=power, words=(es, en, fr, de, it, ru), entered=entered)


def num(v, comma):
    t = ("%g" % v)
    return t.replace(".", ",") if comma else t


def rating_lines(prefix_words, values, unit, russian_unit=None):
    out = []
    for v, loss in values:
        words = []
        for i, w in enumerate(prefix_words):
            words.append("%s %s %s" % (w, num(v, i != 1), russian_unit if i == 5 and russian_unit else unit))
        out.append(L(loss, *words))
    return out


LINES = {
    1001: [L(2.2, "Magnetotérmico 1P 6-16 A", "MCB 1P 6-16 A", "Disjoncteur 1P 6-16 A", "LS-Schalter 1P 6-16 A",
             "Magnetotermico 1P 6-16 A", "Автомат 1P 6-16 A"),
           L(3.5, "Magnetotérmico 1P 20-32 A", "MCB 1P 20-32 A", "Disjoncteur 1P 20-32 A",
             "LS-Schalter 1P 20-32 A", "Magnetotermico 1P 20-32 A", "Автомат 1P 20-32 A"),
           L(3.0, "Magnetotérmico 1P+N 16 A", "MCB 1P+N 16 A", "Disjoncteur 1P+N 16 A", "LS-Schalter 1P+N 16 A",
             "Magnetotermico 1P+N 16 A", "Автомат 1P+N 16 A"),
           L(6.6, "Magnetotérmico 3P 16 A", "MCB 3P 16 A", "Disjoncteur 3P 16 A", "LS-Schalter 3P 16 A",
             "Magnetotermico 3P 16 A", "Автомат 3P 16 A"),
           L(10.5, "Magnetotérmico 3P 32 A", "MCB 3P 32 A", "Disjoncteur 3P 32 A", "LS-Schalter 3P 32 A",
             "Magnetotermico 3P 32 A", "Автомат 3P 32 A"),
           L(19, "Magnetotérmico 3P 63 A", "MCB 3P 63 A", "Disjoncteur 3P 63 A", "LS-Schalter 3P 63 A",
             "Magnetotermico 3P 63 A", "Автомат 3P 63 A")],
    1002: rating_lines(("Caja moldeada", "MCCB", "Boîtier moulé", "Kompaktschalter", "Scatolato",
                        "Автомат в литом корпусе"),
                       [(100, 22), (160, 32), (250, 48), (400, 75), (630, 115)], "A"),
    1003: [L(1.6, "Fusible 10x38 16 A", "Fuse 10x38 16 A", "Fusible 10x38 16 A", "Sicherung 10x38 16 A",
             "Fusibile 10x38 16 A", "Предохранитель 10x38 16 A"),
           L(3, "Fusible 14x51 32 A", "Fuse 14x51 32 A", "Fusible 14x51 32 A", "Sicherung 14x51 32 A",
             "Fusibile 14x51 32 A", "Предохранитель 14x51 32 A"),
           L(7.5, "Fusible NH00 100 A", "Fuse NH00 100 A", "Fusible NH00 100 A", "Sicherung NH00 100 A",
             "Fusibile NH00 100 A", "Предохранитель NH00 100 A"),
           L(16, "Fusible NH1 200 A", "Fuse NH1 200 A", "Fusible NH1 200 A", "Sicherung NH1 200 A",
             "Fusibile NH1 200 A", "Предохранитель NH1 200 A"),
           L(32, "Fusible NH2 400 A", "Fuse NH2 400 A", "Fusible NH2 400 A", "Sicherung NH2 400 A",
             "Fusibile NH2 400 A", "Предохранитель NH2 400 A")],
    1004: rating_lines(("Contactor", "Contactor", "Contacteur", "Schütz", "Contattore", "Контактор"),
                       [(9, 2.5), (18, 4), (32, 7), (65, 14), (115, 25)], "A"),
    1005: [L(0.8, "Relé de interfaz", "Interface relay", "Relais d'interface", "Koppelrelais",
             "Relè di interfaccia", "Интерфейсное реле"),
           L(1.5, "Relé de potencia", "Power relay", "Relais de puissance", "Leistungsrelais", "Relè di potenza",
             "Силовое реле"),
           L(2, "Temporizador", "Timer", "Temporisateur", "Zeitrelais", "Temporizzatore", "Реле времени"),
           L(3, "Relé de seguridad", "Safety relay", "Relais de sécurité", "Sicherheitsrelais",
             "Relè di sicurezza", "Реле безопасности"),
           L(2, "Relé de vigilancia", "Monitoring relay", "Relais de surveillance", "Überwachungsrelais",
             "Relè di controllo", "Реле контроля")],
    1006: [L(3, "Guardamotor hasta 4 A", "Motor circuit breaker up to 4 A", "Disjoncteur moteur jusqu'à 4 A",
             "Motorschutzschalter bis 4 A", "Salvamotore fino a 4 A", "Автомат защиты двигателя до 4 A"),
           L(5.5, "Guardamotor hasta 10 A", "Motor circuit breaker up to 10 A", "Disjoncteur moteur jusqu'à 10 A",
             "Motorschutzschalter bis 10 A", "Salvamotore fino a 10 A", "Автомат защиты двигателя до 10 A"),
           L(9, "Guardamotor hasta 32 A", "Motor circuit breaker up to 32 A", "Disjoncteur moteur jusqu'à 32 A",
             "Motorschutzschalter bis 32 A", "Salvamotore fino a 32 A", "Автомат защиты двигателя до 32 A"),
           L(2.5, "Relé térmico", "Overload relay", "Relais thermique", "Überlastrelais", "Relè termico",
             "Тепловое реле"),
           L(12, "Arrancador suave 30 A", "Soft starter 30 A", "Démarreur progressif 30 A",
             "Sanftanlaufgerät 30 A", "Avviatore statico 30 A", "Устройство плавного пуска 30 A"),
           L(25, "Arrancador suave 75 A", "Soft starter 75 A", "Démarreur progressif 75 A",
             "Sanftanlaufgerät 75 A", "Avviatore statico 75 A", "Устройство плавного пуска 75 A")],
    1007: rating_lines(("Variador", "Drive", "Variateur", "Umrichter", "Inverter", "Преобразователь"),
                       [(0.75, 35), (1.5, 55), (3, 95), (5.5, 160), (7.5, 210), (11, 300), (15, 400),
                        (22, 580), (30, 780), (45, 1150), (55, 1400), (75, 1900)], "kW", "кВт"),
    1008: [L(8, "Autómata compacto", "Compact PLC", "Automate compact", "Kompakt-SPS", "PLC compatto",
             "Компактный ПЛК"),
           L(12, "CPU", "CPU", "CPU", "CPU", "CPU", "Процессорный модуль"),
           L(3, "E/S digitales 16 canales", "Digital I/O 16 channels", "E/S TOR 16 voies", "Digital-E/A 16 Kanäle",
             "I/O digitali 16 canali", "Дискретный ввод-вывод, 16 каналов"),
           L(3.5, "E/S analógicas 4 canales", "Analog I/O 4 channels", "E/S analogiques 4 voies",
             "Analog-E/A 4 Kanäle", "I/O analogici 4 canali", "Аналоговый ввод-вывод, 4 канала"),
           L(3.5, "Módulo de comunicación", "Communication module", "Module de communication",
             "Kommunikationsmodul", "Modulo di comunicazione", "Коммуникационный модуль"),
           L(5, "Cabecera de E/S remotas", "Remote I/O head", "Tête d'E/S déportées", "Dezentraler E/A-Kopf",
             "Testa I/O remoti", "Станция удалённого ввода-вывода"),
           L(10, "Controlador de seguridad", "Safety controller", "Contrôleur de sécurité", "Sicherheitssteuerung",
             "Controllore di sicurezza", "Контроллер безопасности")],
    1009: rating_lines(("Fuente de alimentación", "Power supply", "Alimentation", "Netzteil", "Alimentatore",
                        "Блок питания"),
                       [(60, 60), (120, 120), (240, 240), (480, 480), (960, 960)], "VA", "ВА")
          + [L(0, "Fuente de alimentación (indique los VA)", "Power supply (enter the VA rating)",
               "Alimentation (indiquez les VA)", "Netzteil (VA-Leistung eingeben)",
               "Alimentatore (inserire i VA)", "Блок питания (введите мощность, ВА)", entered=True)],
    1011: [L(10, "Pantalla HMI 7\"", "HMI 7\"", "Écran IHM 7\"", "HMI-Bediengerät 7\"", "Pannello HMI 7\"",
             "Панель оператора 7\""),
           L(22, "Pantalla HMI 12\"", "HMI 12\"", "Écran IHM 12\"", "HMI-Bediengerät 12\"", "Pannello HMI 12\"",
             "Панель оператора 12\""),
           L(60, "PC industrial", "Industrial PC", "PC industriel", "Industrie-PC", "PC industriale",
             "Промышленный компьютер"),
           L(6, "Switch Ethernet", "Ethernet switch", "Commutateur Ethernet", "Ethernet-Switch", "Switch Ethernet",
             "Коммутатор Ethernet"),
           L(8, "Router", "Router", "Routeur", "Router", "Router", "Маршрутизатор"),
           L(2, "Contador de energía", "Energy meter", "Compteur d'énergie", "Energiezähler", "Contatore di energia",
             "Счётчик электроэнергии"),
           L(6, "Analizador de redes", "Network analyser", "Analyseur de réseau", "Netzanalysator",
             "Analizzatore di rete", "Анализатор сети"),
           L(1.5, "Convertidor de señal", "Signal converter", "Convertisseur de signal", "Signalwandler",
             "Convertitore di segnale", "Преобразователь сигнала")],
    1012: [L(8, "Lámpara LED", "LED lamp", "Lampe LED", "LED-Leuchte", "Lampada LED", "Светодиодный светильник"),
           L(22, "Fluorescente 18 W", "Fluorescent lamp 18 W", "Tube fluorescent 18 W", "Leuchtstofflampe 18 W",
             "Lampada fluorescente 18 W", "Люминесцентная лампа 18 Вт"),
           L(15, "Ventilador de circulación", "Circulation fan", "Ventilateur de brassage", "Umlüfter",
             "Ventola di ricircolo", "Вентилятор циркуляции")],
    1013: [L(1, "Bornas, pilotos y pulsadores", "Terminals, indicators and push buttons",
             "Bornes, voyants et boutons-poussoirs", "Klemmen, Leuchtmelder und Taster", "Morsetti, spie e pulsanti",
             "Клеммы, индикаторы и кнопки")],
}
TRANSFORMERS = [  # subgroup ID, words, power caption, lines (ID, Qty_Id, words)
    (2001, ("Transformadores monofásicos", "Single-phase transformers", "Transformateurs monophasés",
            "Einphasentransformatoren", "Trasformatori monofase", "Однофазные трансформаторы"),
     "{448;rating in VA}",
     [(2011, 1, ("Transformador de mando 400/230 V", "Control transformer 400/230 V",
                 "Transformateur de commande 400/230 V", "Steuertransformator 400/230 V",
                 "Trasformatore di comando 400/230 V", "Трансформатор управления 400/230 V")),
      (2012, 2, ("Transformador de seguridad 230/24 V", "Safety transformer 230/24 V",
                 "Transformateur de sécurité 230/24 V", "Sicherheitstransformator 230/24 V",
                 "Trasformatore di sicurezza 230/24 V", "Безопасный трансформатор 230/24 V"))]),
    (2002, ("Transformadores trifásicos", "Three-phase transformers", "Transformateurs triphasés",
            "Drehstromtransformatoren", "Trasformatori trifase", "Трёхфазные трансформаторы"),
     "{6813;rating in kVA}",
     [(2021, 11, ("Transformador de aislamiento 400/400 V", "Isolating transformer 400/400 V",
                  "Transformateur d'isolement 400/400 V", "Trenntransformator 400/400 V",
                  "Trasformatore di isolamento 400/400 V", "Разделительный трансформатор 400/400 V")),
      (2022, 12, ("Transformador 400/230 V", "Transformer 400/230 V", "Transformateur 400/230 V",
                  "Transformator 400/230 V", "Trasformatore 400/230 V", "Трансформатор 400/230 V"))]),
]
STRING_BASE = 20000          # a node's text is string STRING_BASE + its ID
STRING_VA_RATING = 20001     # caption over power-supply ratings
VA_RATING_WORDS = ("Potencia nominal en VA", "Rated power in VA", "Puissance nominale en VA",
                   "Nennleistung in VA", "Potenza nominale in VA", "Номинальная мощность, ВА")
QTY_CAPTION = "{425;Quantity}"
POWER_CAPTION = "{455;Dissipated power}"

strings = {}   # number -> (meaning, ES, EN, FR, DE, IT, RU)


def write_equipment():
    cols = ["ID", "PARENTID", "IMAGEINDEX", "EXPANDED", "Texto", "Qty", "Potencia", "Coeficiente_Simultaneidad",
            "Coeficiente_Tension", "Qty_Tipo", "Potencia_Tipo", "Descripcion_Tipo", "Texto_IdPanel", "Qty_Id",
            "Texto_IdString", "Descripcion", "Foto"]
    tree = SqlFile("70_treeview_dissipated_power.sql", "TREEVIEW_DISSIPATED_POWER", cols,
                   "Equipment tree of the dissipated-power page. Texto_IdPanel is the kind of a group;\n"
                   "-- a node's text is string 20000 + ID; line powers are W per unit (ratings for kinds 12, 13).")
    strings[STRING_VA_RATING] = ("caption: rating of a power supply",) + VA_RATING_WORDS

    def name(i, words, meaning):
        strings[STRING_BASE + i] = (meaning,) + tuple(words)
        return words[1], STRING_BASE + i

    def group_row(gid, parent, kind, words, photo, simult, voltage, qty, power):
        text, sid = name(gid, words, "equipment group, kind %d" % kind if kind else "transformer subgroup")
        return [gid, parent, 0, 0, text, qty, power, simult, voltage, None, None, None, kind, None, sid, None, photo]

    def line_row(lid, parent, qty_id, words, power, photo, entered=False):
        text, sid = name(lid, words, "equipment line under %d" % parent)
        return [lid, parent, 1, 0, text, "0", "0" if entered else num(power, False), None, None, "INTEGER",
                "INTEGER" if entered else None, None, 0, qty_id, sid, None, photo]

    groups = []
    for gid, kind, words, photo, simult, voltage, _icon in GROUPS:
        if kind == 12:
            qty, power = None, None
        elif kind == 13:
            qty, power = QTY_CAPTION, "{%d;rating in VA}" % STRING_VA_RATING
        else:
            qty, power = QTY_CAPTION, POWER_CAPTION
        groups.append(group_row(gid, 0, kind, words, photo, simult, voltage, qty, power))
    tree.block("Top-level groups 1001-1014, each with its kind (Texto_IdPanel).", groups)

    for gid, kind, words, photo, simult, voltage, _icon in GROUPS:
        base = 1000 + 100 * (gid - 1000)
        if kind == 12:
            subs = [group_row(sid, gid, 0, swords, photo, simult, None, "{447;number of transformers}", pcap)
                    for sid, swords, pcap, _ in TRANSFORMERS]
            tree.block("Transformers: single-phase (rating in VA) and three-phase (rating in kVA) subgroups.", subs)
            for sid, swords, pcap, lines in TRANSFORMERS:
                tree.block("%s: the user enters the rating." % swords[1],
                           [line_row(lid, sid, qid, lwords, 0, photo, entered=True) for lid, qid, lwords in lines])
            continue
        if kind == 19:
            rows = []
            for i in range(1, 5):
                lid = base + i
                rows.append([lid, gid, 1, 0, "", "0", "0", None, None, "INTEGER", "INTEGER", "TEXT", 0, i, 0,
                             None, photo])
            tree.block("Other equipment: free-text lines, name and power entered by the user.", rows)
            continue
        rows = []
        for i, item in enumerate(LINES[gid], start=1):
            rows.append(line_row(base + i, gid, i, item["words"], item["power"], photo, item["entered"]))
        if kind == 13:
            comment = "Power supplies: Potencia is the rating in VA, the loss follows from it."
        elif kind == 14:
            comment = "Small devices: 1 W each, the power cell is not read."
        elif kind in (4, 5):
            comment = "%s: directly under their group, which carries the supply voltage." % words[1]
        else:
            comment = "%s: loss of one unit in W." % words[1]
        tree.block(comment, rows)
    count = tree.write()
    for gid, kind, words, photo, simult, voltage, icon in GROUPS:
        equipment_picture(photo, icon, kind)
    return count


def equipment_picture(name, icon, kind):
    W = H = 240
    body = [line(20, 60, 220, 60, "#9aa0a6", 6), line(20, 180, 220, 180, "#9aa0a6", 6)]      # DIN rails
    if kind == 12:
        body.append(rect(60, 50, 120, 140, "#c9ced3", "#3c3f44", 2))
        for i in range(5):
            body.append('<ellipse cx="120" cy="%g" rx="44" ry="10" fill="none" stroke="#b0722a" stroke-width="4"/>\n'
                        % (80 + i * 20))
    elif kind == 7:
        body.append(rect(70, 35, 100, 170, "#dde3e8", "#3c3f44", 2, 'rx="6"'))
        body.append(rect(85, 50, 70, 40, "#b8d8c0", "#3c3f44", 1.5))
    else:
        modules = {1: 3, 2: 2, 3: 3, 4: 2, 5: 4, 6: 2, 8: 4, 10: 2, 11: 1, 13: 2, 14: 5, 19: 1}.get(kind, 2)
        width = 160.0 / modules
        for i in range(modules):
            x = 40 + i * width
            body.append(rect(x + 2, 45, width - 4, 150, "#e9ecef", "#3c3f44", 2, 'rx="4"'))
            body.append(rect(x + width / 2 - 6, 110, 12, 24, "#3c3f44", "#3c3f44", 1))
    body.append(label(120, 228, icon, 18, weight="bold"))
    svg(BMP, name, W, H, "".join(body))


# ================================================================ weather stations

STATIONS = [  # continent 0 Europe, 1 Africa, 2 Asia, 3 Oceania, 4 North and Central America, 5 South America
    (0, "ESMAD", "Madrid", 40.42, -3.70, 40, -6, 95, 1000, 667),
    (0, "GBLON", "London", 51.51, -0.13, 33, -6, 100, 880, 25),
    (0, "FRPAR", "Paris", 48.86, 2.35, 35, -8, 100, 900, 35),
    (0, "DEBER", "Berlin", 52.52, 13.40, 35, -15, 100, 880, 34),
    (0, "ITROM", "Rome", 41.90, 12.50, 37, -3, 100, 980, 21),
    (0, "RUMOW", "Moscow", 55.76, 37.62, 32, -28, 100, 850, 156),
    (0, "SESTO", "Stockholm", 59.33, 18.07, 30, -18, 100, 820, 28),
    (0, "TRIST", "Istanbul", 41.01, 28.98, 36, -4, 100, 950, 39),
    (0, "PTLIS", "Lisbon", 38.72, -9.14, 38, 2, 100, 980, 50),
    (1, "EGCAI", "Cairo", 30.04, 31.24, 43, 6, 90, 1050, 23),
    (1, "NGLOS", "Lagos", 6.52, 3.38, 35, 20, 100, 1000, 41),
    (1, "KENBO", "Nairobi", -1.29, 36.82, 30, 8, 100, 1100, 1795),
    (1, "ZAJNB", "Johannesburg", -26.20, 28.05, 32, -2, 95, 1100, 1753),
    (1, "MACAS", "Casablanca", 33.57, -7.59, 36, 4, 100, 1000, 50),
    (1, "SNDKR", "Dakar", 14.69, -17.44, 38, 16, 100, 1050, 24),
    (2, "AEDXB", "Dubai", 25.20, 55.27, 46, 11, 100, 1050, 5),
    (2, "SARUH", "Riyadh", 24.71, 46.68, 47, 4, 70, 1080, 612),
    (2, "INBOM", "Mumbai", 19.08, 72.88, 38, 15, 100, 1000, 14),
    (2, "INDEL", "Delhi", 28.61, 77.21, 45, 3, 100, 1050, 216),
    (2, "CNPEK", "Beijing", 39.90, 116.41, 39, -14, 100, 950, 44),
    (2, "CNSHA", "Shanghai", 31.23, 121.47, 38, -4, 100, 950, 4),
    (2, "JPTYO", "Tokyo", 35.68, 139.69, 36, -2, 100, 950, 40),
    (2, "SGSIN", "Singapore", 1.35, 103.82, 34, 22, 100, 1000, 15),
    (2, "RUOVB", "Novosibirsk", 55.03, 82.92, 33, -37, 100, 850, 150),
    (3, "AUSYD", "Sydney", -33.87, 151.21, 40, 4, 100, 1050, 58),
    (3, "AUMEL", "Melbourne", -37.81, 144.96, 41, 1, 100, 1000, 31),
    (3, "AUPER", "Perth", -31.95, 115.86, 42, 2, 95, 1050, 20),
    (3, "AUASP", "Alice Springs", -23.70, 133.88, 43, -3, 85, 1100, 545),
    (3, "NZAKL", "Auckland", -36.85, 174.76, 28, 2, 100, 1000, 26),
    (4, "USNYC", "New York", 40.71, -74.01, 35, -14, 100, 950, 10),
    (4, "USCHI", "Chicago", 41.88, -87.63, 35, -22, 100, 950, 181),
    (4, "USHOU", "Houston", 29.76, -95.37, 39, -3, 100, 1000, 15),
    (4, "USPHX", "Phoenix", 33.45, -112.07, 46, 0, 80, 1050, 331),
    (4, "CATOR", "Toronto", 43.65, -79.38, 33, -22, 100, 900, 76),
    (4, "MXMEX", "Mexico City", 19.43, -99.13, 31, 1, 100, 1100, 2240),
    (4, "PAPTY", "Panama City", 8.98, -79.52, 35, 21, 100, 1000, 10),
    (5, "BRSAO", "São Paulo", -23.55, -46.63, 35, 4, 100, 1050, 760),
    (5, "ARBUE", "Buenos Aires", -34.60, -58.38, 37, -1, 100, 1000, 25),
    (5, "CLSCL", "Santiago", -33.45, -70.67, 35, -2, 100, 1050, 570),
    (5, "PELIM", "Lima", -12.05, -77.04, 31, 14, 100, 950, 154),
    (5, "COBOG", "Bogotá", 4.71, -74.07, 24, 2, 100, 1100, 2640),
    (5, "BOLPB", "La Paz", -16.50, -68.15, 22, -6, 95, 1150, 3640),
]
CONTINENTS = ["Europe", "Africa", "Asia", "Oceania", "North and Central America", "South America"]


def write_stations():
    k = SqlFile("80_korbane.sql", "KORBANE",
                ["CODE", "NAME", "LATITUDE", "LONGITUDE", "MAXTEMP", "MINTEMP", "MAXRELATIVEHUMIDITY", "MAXGHR",
                 "ALTITUDE", "CONTINENT"],
                "Weather stations: design extremes (°C), maximum relative humidity (%), maximum global\n"
                "-- horizontal radiation (W/m2) and altitude (m). Approximate figures of the cities named.")
    for c, cname in enumerate(CONTINENTS):
        rows = [[code, name, lat, lon, float(tmax), float(tmin), float(rh), float(ghr), float(alt), c]
                for (cc, code, name, lat, lon, tmax, tmin, rh, ghr, alt) in STATIONS if cc == c]
        k.block("%s (continent %d)." % (cname, c), rows)
    return k.write()


# ================================================================ main

def main():
    counts = {}
    counts.update(write_enclosures())
    counts.update(write_cooling())
    counts.update(write_fans())
    counts.update(write_heaters())
    counts["equipment"] = write_equipment()
    counts["korbane"] = write_stations()

    for folder in (BMP, ESQUEMAS):
        folder.mkdir(parents=True, exist_ok=True)
    for path, text in drawings.items():
        path.write_text(text, encoding="utf-8")

    with open(HERE / "catalogue_strings.tsv", "w", encoding="utf-8") as f:
        f.write("number\tmeaning\tSP\tEN\tFR\tDE\tIT\tRU\n")
        for n in sorted(strings):
            f.write("%d\t%s\n" % (n, "\t".join(strings[n])))

    for k, v in counts.items():
        print("%-16s %4d rows" % (k, v))
    print("%d drawings, %d strings" % (len(drawings), len(strings)))


if __name__ == "__main__":
    sys.exit(main())
