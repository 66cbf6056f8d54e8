#!/usr/bin/env python3
"""Draws the world maps of the program from the Natural Earth 1:110m countries.

Writes, next to this folder:
  world.svg                 the station map: one group per continent, x = longitude and
                            y = -latitude, so a marker goes where its station lies
  small/world.png.svg       the small map of the temperature page (831 x 558)
  small/continent_N.gif.svg its seven highlights (transparent), each clipped to its box
The build renders the small pictures to PNG and GIF. Run it again only to change the pictures:
edit this script, not its outputs.

Needs Debian 12's python3-geopandas (0.12.2, which still ships the countries in
geopandas/datasets/naturalearth_lowres/), python3-pyshp and python3-shapely.
"""
import os
import sys

try:
    import shapefile  # python3-pyshp
    from shapely.geometry import shape, box, MultiPolygon, Polygon
    from shapely.ops import unary_union
except ImportError as error:
    sys.exit(f"make_world_map: {error}; install python3-pyshp and python3-shapely (apt-get install python3-geopandas python3-pyshp)")

DATA = "/usr/lib/python3/dist-packages/geopandas/datasets/naturalearth_lowres/naturalearth_lowres"
OUT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Continent index of the program: 0 Europe, 1 Africa, 2 Asia, 3 Oceania,
# 4 North and Central America, 5 South America, 6 the Antarctic strip.
CONTINENTS = {"Europe": 0, "Africa": 1, "Asia": 2, "Oceania": 3, "North America": 4,
              "South America": 5, "Antarctica": 6, "Seven seas (open ocean)": 6}
URALS = 60.0  # Russia west of this meridian is Europe
FAR_OFF = 15.0  # degrees between a part and its country's largest part that make it far-off

# The small map's projection: pixels of the 831 x 558 picture.
def small_xy(lon, lat):
    return 390.0 + 2.3 * lon, 290.0 - 3.1 * lat

# The highlight boxes of the layout (left, top in twips at 15 per pixel; width, height in px).
BOXES = [(4950, 1230, 166, 129), (4920, 3120, 186, 199), (6540, 300, 355, 324),
         (10080, 4740, 158, 161), (30, 30, 364, 288), (2100, 3900, 142, 218), (390, 7410, 789, 63)]

OCEAN = "#cfe4f2"
LAND = "#9fbf8f"
COAST = "#6f8f63"
HIGHLIGHT = "#f08a24"
HIGHLIGHT_EDGE = "#b85a00"


def load_countries():
    if not os.path.exists(DATA + ".shp"):
        sys.exit("make_world_map: the Natural Earth countries are missing: " + DATA + ".shp\n"
                 "They ship with Debian 12's python3-geopandas 0.12.2 (1.0 and later drop them).")
    reader = shapefile.Reader(DATA, encoding="ISO-8859-1")  # the .cpg says so
    countries = []
    for rec, shp in zip(reader.records(), reader.shapes()):
        geometry = shape(shp.__geo_interface__)
        parts = list(geometry.geoms) if isinstance(geometry, MultiPolygon) else [geometry]
        countries.append((rec["name"], CONTINENTS[rec["continent"]], parts))
    return countries


def assign_parts(countries):
    """(continent, polygon) for every part: Russia cut at the Urals, and each far-off part of a
    country (French Guiana) given to the continent of the countries it borders."""
    result = []
    singles = [(cont, unary_union(parts)) for name, cont, parts in countries if name != "Russia"]
    for name, continent, parts in countries:
        if name == "Russia":
            for part in parts:
                west = box(0, -90, URALS, 90)  # the far east beyond 180 degrees wraps to -180
                for cont, piece in ((0, part.intersection(west)), (2, part.difference(west))):
                    for p in getattr(piece, "geoms", [piece]):
                        if isinstance(p, Polygon) and not p.is_empty:
                            result.append((cont, p))
            continue
        largest = max(parts, key=lambda q: q.area)
        for part in parts:
            cont = continent
            if part is not largest and part.distance(largest) > FAR_OFF:
                grown = part.buffer(0.05)
                votes = {}
                for other_cont, other in singles:
                    if grown.intersects(other):
                        votes[other_cont] = votes.get(other_cont, 0) + 1
                votes.pop(continent, None)
                if votes:
                    cont = max(votes, key=votes.get)
            result.append((cont, part))
    return result


def path(polygon, xy, digits):
    fmt = "{:.%df},{:.%df}" % (digits, digits)
    out = []
    for ring in [polygon.exterior] + list(polygon.interiors):
        pts = [fmt.format(*xy(x, y)) for x, y in ring.coords]
        out.append("M" + " L".join(pts) + "Z")
    return "".join(out)


def write(name, text):
    full = os.path.join(OUT, name)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def station_map(parts):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- Written by tools/make_world_map.py: edit the script, not this file. -->',
             '<svg xmlns="http://www.w3.org/2000/svg" viewBox="-180 -90 360 180" id="world">',
             f'<rect x="-180" y="-90" width="360" height="180" fill="{OCEAN}"/>']
    for cont in range(7):
        d = "".join(path(p, lambda x, y: (x, -y), 2) for c, p in parts if c == cont)
        lines.append(f'<g id="continent-{cont}" class="continent"><path d="{d}"/></g>')
    lines.append('</svg>\n')
    write("world.svg", "\n".join(lines))


def small_maps(parts):
    head = '<!-- Written by tools/make_world_map.py: edit the script, not this file. -->\n'
    d = "".join(path(p, small_xy, 1) for _, p in parts)
    write("small/world.png.svg", head +
          '<svg xmlns="http://www.w3.org/2000/svg" width="831" height="558" viewBox="0 0 831 558">\n'
          f'<rect width="831" height="558" fill="{OCEAN}"/>\n'
          f'<path d="{d}" fill="{LAND}" stroke="{COAST}" stroke-width="0.6" stroke-linejoin="round"/>\n</svg>\n')
    for cont, (left, top, w, h) in enumerate(BOXES):
        x0, y0 = left / 15.0, top / 15.0
        d = "".join(path(p, small_xy, 1) for c, p in parts if c == cont)
        write(f"small/continent_{cont}.gif.svg", head +
              f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
              f'viewBox="{x0:.1f} {y0:.1f} {w} {h}">\n'
              f'<path d="{d}" fill="{HIGHLIGHT}" stroke="{HIGHLIGHT_EDGE}" stroke-width="0.8" '
              'stroke-linejoin="round"/>\n</svg>\n')


def main():
    parts = assign_parts(load_countries())
    station_map(parts)
    small_maps(parts)


if __name__ == "__main__":
    main()
