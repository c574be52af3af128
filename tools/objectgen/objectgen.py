#!/usr/bin/env python3
"""Writes the level objects: every prank target, the tool bundles, the hiding places and the door,
with the trap animations they play. Built from primitives so each reads at the gameplay camera's
height: a bold silhouette, a coloured trap look that differs per state, and a trigger volume.

Deterministic: the same script writes the same files byte for byte. Run from the repository root:
    python3 tools/objectgen/objectgen.py            writes the files
    python3 tools/objectgen/objectgen.py --assets DIR   writes into another assets folder
The committed files are its output brought to the current format by scripts/convert-content.sh;
scripts/check-generated.sh checks them against both steps together.
Outputs (all committed):
    assets/Resources/Level/Targets/<ItemName>.json   one prefab per prank target id 2000..2054
    assets/Resources/Level/Bundles/<ItemName>.json   the tool bundles
    assets/Resources/Level/Covers/<ItemName>.json    the hiding places
    assets/Resources/Level/Door.json                 the hinged door
    assets/Resources/Anims/Level/<Look>/*.json        trap state clips and controller per trap look
"""
import json
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# --assets DIR writes into another assets folder (a staging copy, before the content converter runs).
ASSETS = sys.argv[sys.argv.index("--assets") + 1] if "--assets" in sys.argv[1:] else os.path.join(ROOT, "assets")
RES = os.path.join(ASSETS, "Resources")
CHECK = "--check" in sys.argv[1:]
STALE = []

LAYER_TOOL, LAYER_OBJECTIVE = 9, 10
# The door leaf blocks sight while it is shut and swings out of the line when open; it is on a layer
# of its own so the sight masks can name it apart from the walls that the nav bake cuts out.
LAYER_DOOR = 14
SEEN, TOUCH = 0, 1
CLIP_FIX, CLIP_SETUP, CLIP_USE, CLIP_DINHTRAP = 1, 10, 13, 18
USE_SECONDS = 3.0
STATES = ["None", "Wait", "Ready", "DinhTrap", "Setup", "Use"]


def write(rel, doc):
    path = os.path.join(RES, rel)
    text = json.dumps(doc, indent=1) + "\n"
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    if CHECK:
        STALE.append(rel)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def r3(v):
    return [round(float(x), 4) for x in v]


class Ids:
    def __init__(self):
        self.next = 1

    def new(self):
        self.next += 1
        return self.next - 1


def mat(color, shader="Lit", emission=None, flicker=False, transparent=False):
    m = {"shader": shader, "_Color": r3(color)}
    if emission:
        m["_EmissionColor"] = r3(emission)
    if flicker:
        m["_IsFlicker"] = 1
    if transparent:
        m["transparent"] = True
    return m


def node(ids, name, pos=(0, 0, 0), scale=None, rot=None, prim=None, color=None, children=None, comps=None,
         layer=None, material=None, nid=None):
    n = {"id": nid or ids.new(), "name": name, "position": r3(pos)}
    if rot:
        n["rotation"] = r3(rot)
    if scale:
        n["scale"] = r3(scale)
    if layer is not None:
        n["layer"] = layer
    c = list(comps or [])
    if prim:
        c.append({"type": "MeshFilter", "fields": {"primitive": prim}})
        c.append({"type": "MeshRenderer", "fields": {"materials": [material or mat(color)]}})
    if c:
        n["components"] = c
    if children:
        n["children"] = children
    return n


# ---- shapes ------------------------------------------------------------------------------------
# A shape is a list of parts (primitive, centre, size, colour) on the floor at the origin, facing -Z
# (the side the characters stand on), and the height its top lies at.

WOOD, DARK, WHITE, STEEL, CLOTH = (0.62, 0.42, 0.26), (0.3, 0.22, 0.16), (0.94, 0.94, 0.92), (0.7, 0.72, 0.76), (0.35, 0.5, 0.8)


def box(c, s, col, prim="Cube"):
    return (prim, c, s, col)


def table(col=WOOD, w=1.4, d=0.9, h=0.78):
    legs = [box((sx * (w / 2 - 0.08), h / 2 - 0.03, sz * (d / 2 - 0.08)), (0.1, h - 0.06, 0.1), DARK)
            for sx in (-1, 1) for sz in (-1, 1)]
    return [box((0, h - 0.03, 0), (w, 0.08, d), col)] + legs, h


def chair(col=WOOD):
    parts, _ = table(col, 0.55, 0.55, 0.48)
    return parts + [box((0, 0.85, 0.25), (0.55, 0.75, 0.08), col)], 0.5


def sofa(col=CLOTH, w=1.9):
    return [box((0, 0.25, 0), (w, 0.45, 0.9), col), box((0, 0.7, 0.35), (w, 0.55, 0.22), col),
            box((-w / 2, 0.45, 0), (0.2, 0.5, 0.9), col), box((w / 2, 0.45, 0), (0.2, 0.5, 0.9), col)], 0.5


def cabinet(col, w, d, h, trim=DARK):
    return [box((0, h / 2, 0), (w, h, d), col), box((0, h * 0.55, -d / 2 - 0.01), (w * 0.05, h * 0.3, 0.04), trim)], h


def cylinder(col, r, h, base=0.0):
    return [box((0, base + h / 2, 0), (r * 2, h / 2, r * 2), col, "Cylinder")], base + h


def plant(pot=(0.75, 0.38, 0.22), leaf=(0.2, 0.65, 0.25), size=0.6):
    return [box((0, 0.2, 0), (0.45, 0.2, 0.45), pot, "Cylinder"), box((0, 0.45 + size / 2, 0), (size, size, size), leaf, "Sphere")], 0.45 + size


def on_table(top_parts, top_h, col=WOOD):
    parts, h = table(col, 0.9, 0.6, 0.75)
    return parts + [(p, (c[0], c[1] + h, c[2]), s, k) for p, c, s, k in top_parts], h + top_h


def toilet():
    return [box((0, 0.22, 0.05), (0.45, 0.22, 0.55), WHITE, "Cylinder"), box((0, 0.45, 0), (0.5, 0.06, 0.58), WHITE),
            box((0, 0.65, 0.3), (0.5, 0.45, 0.2), WHITE)], 0.48


def bathtub():
    return [box((0, 0.3, 0), (1.7, 0.6, 0.8), WHITE), box((0, 0.58, 0), (1.5, 0.05, 0.6), (0.55, 0.8, 0.95))], 0.6


def bed():
    return [box((0, 0.25, 0), (1.5, 0.4, 2.0), WOOD), box((0, 0.5, 0.1), (1.4, 0.16, 1.8), WHITE),
            box((0, 0.62, 0.75), (0.9, 0.12, 0.35), (0.95, 0.85, 0.9)), box((0, 0.7, 1.0), (1.5, 0.9, 0.1), DARK)], 0.6


def tree(col=(0.15, 0.5, 0.25)):
    return [box((0, 0.2, 0), (0.2, 0.2, 0.2), DARK, "Cylinder"), box((0, 0.9, 0), (1.0, 0.6, 1.0), col, "Cylinder"),
            box((0, 1.5, 0), (0.6, 0.5, 0.6), col, "Cylinder"), box((0, 2.0, 0), (0.18, 0.18, 0.18), (1, 0.85, 0.2), "Sphere")], 2.0


def picture():
    return [box((0, 1.4, 0.2), (0.9, 0.7, 0.06), DARK), box((0, 1.4, 0.16), (0.75, 0.55, 0.04), (0.4, 0.7, 0.9))], 1.75


def lamp():
    return [box((0, 0.6, 0), (0.08, 0.6, 0.08), STEEL, "Cylinder"), box((0, 1.35, 0), (0.5, 0.2, 0.5), (1, 0.9, 0.55), "Cylinder"),
            box((0, 0.03, 0), (0.35, 0.03, 0.35), DARK, "Cylinder")], 1.55


def tv():
    parts, h = cabinet(DARK, 1.3, 0.45, 0.5)
    return parts + [box((0, h + 0.42, 0.05), (1.1, 0.7, 0.08), (0.08, 0.08, 0.1)), box((0, h + 0.42, 0.0), (1.0, 0.6, 0.02), (0.3, 0.5, 0.8))], h + 0.8


def cake():
    return on_table([box((0, 0.12, 0), (0.45, 0.12, 0.45), (0.98, 0.75, 0.82), "Cylinder"),
                     box((0, 0.3, 0), (0.3, 0.08, 0.3), (1, 0.95, 0.95), "Cylinder"),
                     box((0, 0.45, 0), (0.04, 0.08, 0.04), (1, 0.8, 0.2), "Cylinder")], 0.5)


def rest(prim, size):
    """Height of a primitive's centre above its base: cylinders and capsules are 2 tall at scale 1."""
    return size[1] if prim in ("Cylinder", "Capsule") else size[1] / 2


def small(col, prim="Cube", size=(0.35, 0.3, 0.3)):
    return on_table([box((0, rest(prim, size), 0), size, col, prim)], 2 * rest(prim, size))


def floor_item(col, size=(0.5, 0.08, 0.5), prim="Cube"):
    return [box((0, rest(prim, size), 0), size, col, prim)], 2 * rest(prim, size)


def doghouse():
    return [box((0, 0.4, 0), (1.0, 0.8, 1.0), (0.75, 0.3, 0.2)), box((0, 0.95, 0), (1.15, 0.3, 1.15), (0.5, 0.2, 0.15)),
            box((0, 0.3, -0.51), (0.4, 0.5, 0.02), (0.1, 0.08, 0.06))], 1.1


def dummy():
    return [box((0, 0.5, 0), (0.1, 0.5, 0.1), WOOD, "Cylinder"), box((0, 1.2, 0), (0.5, 0.35, 0.3), (0.85, 0.75, 0.5), "Capsule"),
            box((0, 1.75, 0), (0.3, 0.3, 0.3), (0.9, 0.8, 0.6), "Sphere")], 1.9


def pool():
    return [box((0, 0.15, 0), (2.2, 0.3, 1.6), WHITE), box((0, 0.29, 0), (2.0, 0.02, 1.4), (0.3, 0.7, 0.95))], 0.3


def gear():
    return [box((0, 0.6, 0), (0.9, 0.08, 0.9), STEEL, "Cylinder")] + \
           [box((0, 0.6, 0), (1.1, 0.12, 0.16), STEEL, "Cube")], 0.7


# ---- the catalogue of targets --------------------------------------------------------------------
# id: (item name, shape, trap look, tools required, trigger type, springing sound)
TARGETS = {
    2000: ("BanAn", table(), "stick", [1002], TOUCH, "glue_squelch"),
    2001: ("GheTua", chair(), "stick", [1002], TOUCH, "glue_squelch"),
    2002: ("BonRuaMat", on_table([box((0, 0.08, 0), (0.6, 0.08, 0.45), WHITE, "Cylinder")], 0.15, WHITE), "spray", [1006], TOUCH, "water_splash"),
    2003: ("BonTam", bathtub(), "spray", [1006], TOUCH, "water_splash"),
    2004: ("Giuong", bed(), "burst", [1001], TOUCH, "whoopee_cushion"),
    2005: ("CayThong", tree(), "burst", [1007], SEEN, "trap_spring"),
    2006: ("ChauHoa", plant(), "burst", [1029], SEEN, "trap_spring"),
    2007: ("BinhCuuHoa", cylinder((0.85, 0.1, 0.1), 0.15, 0.7), "smoke", [1011], TOUCH, "trap_spring"),
    2008: ("TuLanh", cabinet((0.9, 0.93, 0.95), 0.8, 0.7, 1.9, STEEL), "spray", [1024], TOUCH, "surprise_yelp"),
    2009: ("Den", lamp(), "shock", [1008], SEEN, "electric_zap"),
    2010: ("TranhTuong", picture(), "burst", [1008], SEEN, "trap_spring"),
    2011: ("LoViSong", small((0.8, 0.8, 0.82), size=(0.55, 0.32, 0.4)), "smoke", [1003], TOUCH, "trap_spring"),
    2012: ("GiaSach", cabinet(WOOD, 1.2, 0.4, 1.8), "burst", [1012], TOUCH, "trap_spring"),
    2013: ("GheSofa", sofa(), "stick", [1001], TOUCH, "whoopee_cushion"),
    2014: ("LoNuongBanh", small(STEEL, size=(0.4, 0.25, 0.28)), "smoke", [1010], TOUCH, "trap_spring"),
    2015: ("Toillet", toilet(), "spray", [1005], TOUCH, "toilet_flush"),
    2016: ("ThungRac", cylinder((0.3, 0.55, 0.35), 0.25, 0.6), "smoke", [1009], TOUCH, "trap_spring"),
    2017: ("TuDo", cabinet((0.7, 0.5, 0.35), 1.0, 0.55, 1.9), "burst", [1015], TOUCH, "trap_spring"),
    2018: ("BonRuaBat", cabinet(STEEL, 1.2, 0.6, 0.9, WHITE), "spray", [1013], TOUCH, "water_splash"),
    2019: ("BepGa", cabinet((0.25, 0.25, 0.28), 0.8, 0.6, 0.9, STEEL), "smoke", [1022], TOUCH, "trap_spring"),
    2020: ("Tivi", tv(), "shock", [1021], SEEN, "electric_zap"),
    2021: ("CayNuoc", (cabinet(WHITE, 0.4, 0.4, 0.9)[0] + cylinder((0.55, 0.8, 0.95), 0.2, 0.5, 0.9)[0], 1.4), "spray", [1019], TOUCH, "water_splash"),
    2022: ("BanhSinhNhat", cake(), "burst", [1003], TOUCH, "cake_splat"),
    2023: ("KeoDinhObjective", floor_item((0.95, 0.85, 0.2)), "stick", [1002], TOUCH, "glue_squelch"),
    2024: ("VoChuoiObjective", floor_item((0.95, 0.9, 0.3), (0.4, 0.06, 0.2)), "fall", [1014], TOUCH, "surprise_yelp"),
    2025: ("DiaHoaQua", small((0.9, 0.3, 0.25), "Sphere", (0.4, 0.2, 0.4)), "burst", [1029], TOUCH, "surprise_yelp"),
    2026: ("LoTuongOt", small((0.85, 0.1, 0.1), "Cylinder", (0.12, 0.14, 0.12)), "smoke", [1022], TOUCH, "angry_shout"),
    2027: ("CocNuocNgot", small((0.5, 0.25, 0.1), "Cylinder", (0.12, 0.12, 0.12)), "spray", [1019], TOUCH, "surprise_yelp"),
    2028: ("ODien", [box((0, 0.5, 0.25), (0.25, 0.3, 0.06), WHITE)], "shock", [1026], TOUCH, "electric_zap"),
    2029: ("TuSach", cabinet((0.5, 0.32, 0.2), 1.4, 0.4, 2.0), "burst", [1012], SEEN, "trap_spring"),
    2030: ("MayTinh", on_table([box((0, 0.25, 0.1), (0.55, 0.4, 0.05), (0.1, 0.1, 0.12)), box((0, 0.02, -0.15), (0.45, 0.03, 0.15), DARK)], 0.45), "shock", [1021], TOUCH, "electric_zap"),
    2031: ("BanLa", on_table([box((0, 0.06, 0), (0.3, 0.1, 0.16), (0.3, 0.6, 0.9))], 0.12), "smoke", [1021], TOUCH, "electric_zap"),
    2032: ("DogHouse", doghouse(), "burst", [1025], TOUCH, "dog_bark"),
    2033: ("BanChongObjective", floor_item((0.4, 0.4, 0.45), (0.9, 0.04, 0.4)), "fall", [1023], TOUCH, "surprise_yelp"),
    2034: ("DinhNhon", floor_item(STEEL, (0.5, 0.05, 0.5)), "stick", [1009], TOUCH, "surprise_yelp"),
    2035: ("BanChong", floor_item(STEEL, (0.3, 0.04, 0.9)), "fall", [1023], TOUCH, "surprise_yelp"),
    2036: ("CucTa", floor_item((0.2, 0.2, 0.22), (0.6, 0.12, 0.12), "Cylinder"), "fall", [1015], TOUCH, "trap_spring"),
    2037: ("DayTa", [box((-0.35, 0.12, 0), (0.12, 0.24, 0.12), STEEL, "Cylinder"), box((0.35, 0.12, 0), (0.12, 0.24, 0.12), STEEL, "Cylinder"),
                     box((0, 0.12, 0), (0.7, 0.04, 0.04), (0.2, 0.2, 0.22))], "fall", [1015], TOUCH, "trap_spring"),
    2038: ("MaySayToc", small((0.9, 0.4, 0.6), size=(0.15, 0.25, 0.3)), "smoke", [1011], TOUCH, "electric_zap"),
    2039: ("SungPhunLua", small((0.9, 0.5, 0.1), size=(0.2, 0.2, 0.5)), "burst", [1033], SEEN, "trap_spring"),
    2040: ("ThuocNo", floor_item((0.85, 0.15, 0.1), (0.3, 0.35, 0.3), "Cylinder"), "burst", [1007], TOUCH, "trap_spring"),
    2041: ("CayAnThit", plant((0.5, 0.3, 0.2), (0.55, 0.75, 0.2), 0.8), "stick", [1031], TOUCH, "surprise_yelp"),
    2042: ("ThuocTangTrong", small((0.3, 0.85, 0.35), "Cylinder", (0.12, 0.2, 0.12)), "smoke", [1022], TOUCH, "surprise_yelp"),
    2043: ("BoCaoObjective", floor_item((0.45, 0.3, 0.2), (0.5, 0.4, 0.5)), "burst", [1032], TOUCH, "surprise_yelp"),
    2044: ("BoCao", floor_item((0.7, 0.5, 0.3), (0.6, 0.45, 0.6)), "burst", [1032], SEEN, "surprise_yelp"),
    2045: ("TrumNho", plant((0.5, 0.3, 0.2), (0.55, 0.2, 0.6), 0.7), "burst", [1029], SEEN, "surprise_yelp"),
    2046: ("VienBi", floor_item((0.3, 0.6, 0.95), (0.6, 0.05, 0.6), "Cylinder"), "fall", [1014], TOUCH, "surprise_yelp"),
    2047: ("ODien_Video", [box((0, 0.5, 0.25), (0.25, 0.3, 0.06), (1, 0.9, 0.4))], "shock", [1030], TOUCH, "electric_zap"),
    2048: ("Hoa_Video", plant((0.9, 0.8, 0.3), (0.95, 0.35, 0.6), 0.6), "burst", [1030], SEEN, "trap_spring"),
    2049: ("QuaTao_Video", small((0.9, 0.15, 0.15), "Sphere", (0.25, 0.25, 0.25)), "burst", [1030], TOUCH, "surprise_yelp"),
    2050: ("BeBoi", pool(), "spray", [1031], TOUCH, "water_splash"),
    2051: ("ToOng_Objective", [box((0, 1.6, 0.2), (0.45, 0.55, 0.45), (0.9, 0.7, 0.2), "Sphere")], "burst", [1032], SEEN, "surprise_yelp"),
    2052: ("BuNhin", dummy(), "fall", [1000], TOUCH, "punch"),
    2053: ("PhaoHoa_Objective", floor_item((0.85, 0.2, 0.3), (0.25, 0.6, 0.25), "Cylinder"), "burst", [1033], SEEN, "trap_spring"),
    2054: ("BanhRang", gear(), "shock", [1016], TOUCH, "trap_spring"),
}


def shape_of(shape):
    """A shape with its top height; bare part lists get theirs from their tallest part."""
    if isinstance(shape, tuple):
        return shape
    return shape, max(c[1] + rest(p, s) for p, c, s, _ in shape)


def footprint(parts):
    """Half extents on the floor of the parts, at least 0.25 each way."""
    hx = max(abs(c[0]) + s[0] / 2 for _, c, s, _ in parts)
    hz = max(abs(c[2]) + s[2] / 2 for _, c, s, _ in parts)
    return max(hx, 0.25), max(hz, 0.25)


# ---- trap looks ----------------------------------------------------------------------------------
# Each look animates two nodes above the object's top: "Trap/Armed", the small sign that the trap
# is set (shown from Ready on), and "Trap/Effect", what the springing does. "Body" wobbles when it
# springs. Scale 0.0001 hides a node.

HIDE = [0.0001] * 3
LOOKS = {
    # colour of the armed sign and of the effect, the effect's primitive, and its burst scale
    "stick": ((0.98, 0.88, 0.1), (0.98, 0.85, 0.1), "Cylinder", [1.4, 0.06, 1.4]),
    "spray": ((0.3, 0.7, 1.0), (0.45, 0.8, 1.0), "Cylinder", [0.35, 1.1, 0.35]),
    "burst": ((1.0, 0.35, 0.6), (1.0, 0.55, 0.75), "Sphere", [1.3, 1.3, 1.3]),
    "shock": ((1.0, 0.95, 0.2), (1.0, 1.0, 0.5), "Cube", [0.2, 1.2, 0.2]),
    "smoke": ((0.55, 0.55, 0.55), (0.35, 0.35, 0.38), "Sphere", [1.2, 0.9, 1.2]),
    "fall": ((0.95, 0.6, 0.15), (0.95, 0.6, 0.15), "Cube", [1.0, 0.05, 1.0]),
}


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 4), r3(v)] for t, v in keys]}


def state_clip(look, state):
    big = LOOKS[look][3]
    armed_shown = state in ("Ready", "DinhTrap")
    tracks = [track("Trap/Armed", "localScale", [(0, [0.45] * 3 if armed_shown else HIDE)])]
    if state == "DinhTrap":
        half = [b * 0.6 for b in big]
        tracks.append(track("Trap/Effect", "localScale", [(0, HIDE), (0.25, big), (0.9, half), (1.5, big), (2.0, HIDE)]))
        tracks.append(track("Body", "localRotation", [(0, [0, 0, 0]), (0.15, [0, 0, 6]), (0.3, [0, 0, -6]),
                                                      (0.45, [0, 0, 4]), (0.6, [0, 0, 0])]))
        length = 2.0
    elif state == "Setup":
        tracks.append(track("Trap/Armed", "localScale", [(0, HIDE), (1.0, [0.45] * 3)]))
        tracks.append(track("Trap/Effect", "localScale", [(0, HIDE)]))
        length = 1.0
    elif state == "Use":
        tracks.append(track("Body", "localRotation", [(0, [0, 0, 0]), (0.5, [0, 3, 0]), (1.0, [0, 0, 0])]))
        tracks.append(track("Trap/Effect", "localScale", [(0, HIDE)]))
        length = 1.0
    else:
        tracks.append(track("Trap/Effect", "localScale", [(0, HIDE)]))
        tracks.append(track("Body", "localRotation", [(0, [0, 0, 0])]))
        length = 0.5
    return {"name": state, "length": length, "loop": False, "tracks": tracks}


def write_looks():
    for look in LOOKS:
        folder = "Anims/Level/" + look.capitalize()
        for state in STATES:
            write(folder + "/" + state + ".json", state_clip(look, state))
        write(folder + "/TrapController.json", {
            "parameters": {},
            "clips": {s: folder + "/" + s for s in STATES},
            "layers": [{"name": "Trap", "weight": 1, "defaultState": "None",
                        "states": [{"name": s, "clip": s} for s in STATES]}],
        })


# ---- prefabs -------------------------------------------------------------------------------------

# A level object's body throws its shadow on the floor; its trap effects and markers do not.
SHADOW = [{"type": "ShadowCaster"}]


def parts_nodes(ids, parts):
    return [node(ids, "Part%d" % i, c, s, prim=p, color=k) for i, (p, c, s, k) in enumerate(parts)]


def anchors(ids, depth, top):
    """The anchor in front of the object, the poses that face it, and the marker spot above it."""
    front = (0, 0, -(depth + 0.45))
    face = (0, 0, 0)
    return {
        "Tf": node(ids, "Anchor", front),
        "playerAnimTf": node(ids, "PlayerPose", front, rot=face),
        "enemyAnimTf": node(ids, "EnemyPose", front, rot=face),
        "highLightTf": node(ids, "HighLightPoint", (0, top + 0.1, 0)),
    }


def trap_node(ids, look, top):
    armed_col, effect_col, prim, _ = LOOKS[look]
    armed = node(ids, "Armed", (0, 0.12, 0), HIDE, prim="Sphere",
                 material=mat(armed_col, "Lit", [c * 0.6 for c in armed_col]))
    effect = node(ids, "Effect", (0, 0.3, 0), HIDE, prim=prim,
                  material=mat(effect_col, "Lit", [c * 0.5 for c in effect_col]))
    return node(ids, "Trap", (0, top, 0), children=[armed, effect])


def records(sound):
    return [
        {"clipName": CLIP_SETUP, "audios": [{"time": 0.1, "clip": "glue_squelch" if sound == "glue_squelch" else "tool_pick"}]},
        {"clipName": CLIP_DINHTRAP, "audios": [{"time": 0.1, "clip": sound}, {"time": 0.5, "clip": "surprise_yelp"}]},
        {"clipName": CLIP_FIX, "audios": [{"time": 0.2, "clip": "hammer_fix"}]},
        # His ordinary use of the object: the time he stands at it is the player's window elsewhere.
        {"clipName": CLIP_USE, "IsCustomDuration": True, "CustomDuration": USE_SECONDS},
    ]


def target(item_id, name, shape, look, tools, trigger, sound):
    ids = Ids()
    root_id = ids.new()
    parts, top = shape_of(shape)
    hx, hz = footprint(parts)
    body = node(ids, "Body", children=parts_nodes(ids, parts), comps=SHADOW)
    a = anchors(ids, hz, top)
    trap = trap_node(ids, look, top)
    fields = {
        "itemID": item_id,
        "Tf": a["Tf"]["id"], "highLightTf": a["highLightTf"]["id"],
        "enemyAnimTf": a["enemyAnimTf"]["id"], "playerAnimTf": a["playerAnimTf"]["id"],
        "animEnemy": root_id,
        "animationInfos": records(sound),
        "toolsRequired": [{"itemID": t, "count": 1} for t in tools],
        "triggerCollider": root_id,
        "TriggerType": trigger,
    }
    # The volume reaches past the anchor: the player walks into it there, and the enemy's look
    # towards the anchor crosses it.
    volume = {"isTrigger": True, "center": r3([0, max(top, 0.6) / 2, -0.3]),
              "size": r3([hx * 2 + 0.5, max(top, 0.6), hz * 2 + 1.2])}
    comps = [{"type": "BoxCollider", "fields": volume},
             {"type": "Animator", "fields": {"controller": "Anims/Level/" + look.capitalize() + "/TrapController"}},
             {"type": "PrankObjective", "fields": fields}]
    root = node(ids, name, comps=comps, layer=LAYER_OBJECTIVE, nid=root_id,
                children=[body, trap] + list(a.values()))
    write("Level/Targets/" + name + ".json", {"root": root})


# bundle id: (item name, shape, tools given)
TOOLS_A = [1001, 1002, 1003, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016]
TOOLS_B = [1019, 1021, 1022, 1023, 1024, 1025, 1026, 1029, 1031, 1032, 1033]
BUNDLES = {
    1250: ("Bundle_TuSach", cabinet((0.45, 0.3, 0.55), 1.1, 0.4, 1.5), TOOLS_A),
    1251: ("Bundle_ThungRac_Toilet", cylinder((0.2, 0.6, 0.55), 0.3, 0.7), TOOLS_B),
}


def bundle(item_id, name, shape, tools):
    ids = Ids()
    root_id = ids.new()
    parts, top = shape
    hx, hz = footprint(parts)
    glow = mat((1.0, 0.8, 0.2), "Lit", [0.9, 0.6, 0.1], flicker=True)
    crate = node(ids, "ToolBox", (0, top + 0.15, 0), (0.45, 0.3, 0.3), prim="Cube", material=glow)
    handle = node(ids, "Handle", (0, top + 0.35, 0), (0.3, 0.06, 0.06), prim="Cube", color=(0.8, 0.1, 0.1))
    model = node(ids, "Tools", children=[crate, handle])
    a = anchors(ids, hz, top + 0.4)
    fields = {"itemID": item_id, "Tf": a["Tf"]["id"], "highLightTf": a["highLightTf"]["id"],
              "playerAnimTf": a["playerAnimTf"]["id"], "model": model["id"], "ren": crate["id"],
              "Tools": [{"itemID": t, "count": 3} for t in tools]}
    volume = {"isTrigger": True, "center": r3([0, top / 2, 0]), "size": r3([hx * 2 + 0.5, top, hz * 2 + 0.5])}
    root = node(ids, name, layer=LAYER_TOOL, nid=root_id,
                comps=[{"type": "BoxCollider", "fields": volume}, {"type": "PrankToolBundle", "fields": fields}],
                children=[node(ids, "Body", children=parts_nodes(ids, parts), comps=SHADOW), model] +
                         [a["Tf"], a["playerAnimTf"], a["highLightTf"]])
    write("Level/Bundles/" + name + ".json", {"root": root})


def wardrobe(col):
    return [box((0, 1.0, 0), (1.2, 2.0, 0.65), col), box((-0.3, 1.0, -0.33), (0.56, 1.8, 0.03), [c * 0.8 for c in col]),
            box((0.3, 1.0, -0.33), (0.56, 1.8, 0.03), [c * 0.8 for c in col]),
            box((-0.05, 1.0, -0.36), (0.04, 0.2, 0.04), (0.9, 0.8, 0.3)), box((0.05, 1.0, -0.36), (0.04, 0.2, 0.04), (0.9, 0.8, 0.3))]


def bush(size, col=(0.2, 0.55, 0.22)):
    return [box((0, size * 0.45, 0), (size * 1.3, size * 0.9, size * 1.2), col, "Sphere"),
            box((size * 0.35, size * 0.35, size * 0.1), (size * 0.8, size * 0.7, size * 0.8), [c * 1.15 for c in col], "Sphere"),
            box((-size * 0.35, size * 0.3, -size * 0.1), (size * 0.7, size * 0.6, size * 0.7), [c * 0.9 for c in col], "Sphere")]


def under_bed():
    parts, _ = bed()
    return parts + [box((0, 0.32, -1.0), (1.6, 0.3, 0.04), (0.85, 0.55, 0.65))]


# cover id: (item name, parts)
COVERS = {
    1500: ("Cover_TuQuanAo", wardrobe((0.6, 0.4, 0.25))),
    1501: ("Cover_GamGiuong", under_bed()),
    1502: ("Cover_TuQuanAo1", wardrobe((0.85, 0.85, 0.8))),
    1503: ("Cover_TuQuanAo2", wardrobe((0.4, 0.5, 0.7))),
    1504: ("Cover_TuQuanAo3", wardrobe((0.35, 0.25, 0.2))),
    1505: ("Cover_BuiCay1", bush(1.0)),
    1506: ("Cover_BuiCay2", bush(1.2, (0.25, 0.6, 0.2))),
    1507: ("Cover_BuiCay3", bush(0.9, (0.15, 0.45, 0.25))),
    1508: ("Cover_BuiCay4", bush(1.4, (0.3, 0.5, 0.15))),
    1509: ("Cover_BuiCay5", bush(1.1, (0.2, 0.65, 0.35))),
}


def cover(item_id, name, parts):
    ids = Ids()
    root_id = ids.new()
    _, top = shape_of(parts)
    hx, hz = footprint(parts)
    anchor = node(ids, "Anchor", (0, 0, -(hz + 0.45)))
    mark = node(ids, "HighLightPoint", (0, 0.01, -(hz + 0.45)))
    volume = {"isTrigger": True, "center": r3([0, 0.9, -hz / 2]), "size": r3([hx * 2, 1.8, hz + 0.7])}
    fields = {"itemID": item_id, "Tf": anchor["id"], "highLightTf": mark["id"]}
    root = node(ids, name, nid=root_id,
                comps=[{"type": "BoxCollider", "fields": volume}, {"type": "CoverObject", "fields": fields}],
                children=[node(ids, "Body", children=parts_nodes(ids, parts), comps=SHADOW), anchor, mark])
    write("Level/Covers/" + name + ".json", {"root": root})


def door():
    ids = Ids()
    root_id = ids.new()
    leaf_id = ids.new()
    frame = (0.55, 0.45, 0.35)
    posts = [node(ids, "PostLeft", (-0.55, 1.05, 0), (0.1, 2.1, 0.2), prim="Cube", color=frame),
             node(ids, "PostRight", (0.55, 1.05, 0), (0.1, 2.1, 0.2), prim="Cube", color=frame),
             node(ids, "Lintel", (0, 2.15, 0), (1.2, 0.1, 0.2), prim="Cube", color=frame)]
    panel = node(ids, "Panel", (0.5, 0, 0), (1.0, 2.0, 0.06), prim="Cube", color=(0.75, 0.5, 0.3))
    knob = node(ids, "Knob", (0.88, 0, -0.06), (0.08, 0.08, 0.08), prim="Sphere", color=(0.95, 0.8, 0.3))
    leaf = node(ids, "Leaf", (-0.5, 1.02, 0), nid=leaf_id, layer=LAYER_DOOR, children=[panel, knob], comps=[
        {"type": "Rigidbody", "fields": {"mass": 10.0, "useGravity": False}},
        {"type": "BoxCollider", "fields": {"center": [0.5, 0, 0], "size": [1.0, 2.0, 0.06]}},
        {"type": "HingeJoint", "fields": {"useSpring": True, "spring": {"spring": 50.0, "damper": 20.0, "targetPosition": 0.0},
                                          "useLimits": True, "limits": {"min": -100.0, "max": 100.0}}}])
    root = node(ids, "Door", nid=root_id, children=posts + [leaf], comps=[
        {"type": "BoxCollider", "fields": {"isTrigger": True, "center": [0, 1, 0], "size": [1.2, 2.0, 2.4]}},
        {"type": "Door", "fields": {"doorTf": leaf_id, "joint": leaf_id}}])
    write("Level/Door.json", {"root": root})


def main():
    write_looks()
    for item_id, (name, shape, look, tools, trigger, sound) in sorted(TARGETS.items()):
        target(item_id, name, shape, look, tools, trigger, sound)
    for item_id, (name, shape, tools) in sorted(BUNDLES.items()):
        bundle(item_id, name, shape, tools)
    for item_id, (name, parts) in sorted(COVERS.items()):
        cover(item_id, name, parts)
    door()
    if STALE:
        print("objectgen: committed files differ from the generator's output:\n  " + "\n  ".join(STALE))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
