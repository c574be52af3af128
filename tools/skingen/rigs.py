"""The non-humanoid rigs: four-legged animals, birds, the monkey and the wall camera, built from
primitives on named bones. Each builder returns the skin's top bone and the ids by name that the
skin component points at. Sizes are in metres with the root on the floor, +Z forward; the pets and
the dog come up to the knee of a 1.7 m player."""
from parts import bone, geo, particles, r3

BLACK = [0.05, 0.05, 0.05, 1]
WHITE = [0.97, 0.97, 0.95, 1]
PINK = [1.0, 0.55, 0.6, 1]


def turned(ids, name, pos, rotation, children):
    """A bone with a rest rotation (a tail held up, a lens tilted down)."""
    return {"id": ids.new(name), "name": name, "position": r3(pos), "rotation": r3(rotation), "children": children}


def eyes(ids, y, z, spread, size, sideways=False):
    """Two black eyes on a bone named "Eyes" (the sight point); birds look sideways."""
    shape = [size * 0.5, size, size] if sideways else [size, size * 1.15, size * 0.55]
    return bone(ids, "Eyes", [0, y, z], [
        geo(ids, "Eye_L", "Sphere", [-spread, 0, 0], shape, BLACK),
        geo(ids, "Eye_R", "Sphere", [spread, 0, 0], shape, BLACK)])


def happy_fx(ids):
    """Hearts over the head when the pet is happy."""
    return particles(ids, "HappyFx", [0, 0.05, 0], [1, 0.35, 0.55, 1], [1, 0.6, 0.8, 0], count=12, speed=0.6,
                     spread=35)


def confetti_fx(ids):
    """Confetti from the body when the pet celebrates."""
    return particles(ids, "ConfettiFx", [0, 0.1, 0], [0.3, 0.8, 1, 1], [1, 0.4, 0.8, 0], count=30, speed=1.6,
                     spread=50)


# ---- four legs -----------------------------------------------------------------------------------

def ears(ids, kind, hs, color):
    """Two ear bones, "EarL" and "EarR", so that clips can prick or flatten them."""
    out = []
    for s, side in ((-1, "EarL"), (1, "EarR")):
        if kind == "cat":
            pos = [s * hs * 0.24, -hs * 0.04, 0]
            parts = [geo(ids, side + "_Geo", "Cube", [0, 0, 0], [hs * 0.26, hs * 0.26, hs * 0.06], color, [0, 0, 45]),
                     geo(ids, side + "_Inner", "Cube", [0, -hs * 0.02, hs * 0.03], [hs * 0.15, hs * 0.15, hs * 0.02],
                         PINK, [0, 0, 45])]
        elif kind == "pig":
            pos = [s * hs * 0.28, -hs * 0.04, hs * 0.08]
            parts = [geo(ids, side + "_Geo", "Cube", [0, 0, 0], [hs * 0.24, hs * 0.2, hs * 0.05], color,
                         [35, 0, s * 35])]
        elif kind == "rabbit":
            pos = [s * hs * 0.16, -hs * 0.02, -hs * 0.05]
            parts = [geo(ids, side + "_Geo", "Capsule", [0, hs * 0.4, 0], [hs * 0.2, hs * 0.42, hs * 0.08], color,
                         [-8, 0, s * 8]),
                     geo(ids, side + "_Inner", "Capsule", [0, hs * 0.4, hs * 0.035], [hs * 0.11, hs * 0.34, hs * 0.02],
                         PINK, [-8, 0, s * 8])]
        else:  # the bulldog's folded ears
            pos = [s * hs * 0.36, -hs * 0.08, -hs * 0.02]
            parts = [geo(ids, side + "_Geo", "Cube", [s * hs * 0.06, -hs * 0.06, 0], [hs * 0.24, hs * 0.2, hs * 0.05],
                         color, [0, 0, s * -35])]
        out.append(bone(ids, side, pos, parts))
    return out


def snout(ids, kind, hs, k):
    light = k.get("light", WHITE)
    if kind == "cat":
        return [geo(ids, "Muzzle", "Sphere", [0, -hs * 0.16, hs * 0.36], [hs * 0.42, hs * 0.28, hs * 0.28], light),
                geo(ids, "Nose", "Sphere", [0, -hs * 0.06, hs * 0.49], [hs * 0.1, hs * 0.07, hs * 0.06], PINK)] + [
            geo(ids, "Whisker%d" % i, "Cube", [s * hs * 0.3, -hs * (0.14 + 0.05 * j), hs * 0.42],
                [hs * 0.34, 0.004, 0.004], BLACK, [0, 0, s * (8 - 16 * j)])
            for i, (s, j) in enumerate([(-1, 0), (-1, 1), (1, 0), (1, 1)])]
    if kind == "pig":
        return [geo(ids, "Snout", "Cylinder", [0, -hs * 0.08, hs * 0.5], [hs * 0.4, hs * 0.08, hs * 0.32], PINK,
                    [90, 0, 0]),
                geo(ids, "Nostril_L", "Sphere", [-hs * 0.07, -hs * 0.08, hs * 0.585], [hs * 0.06] * 3, BLACK),
                geo(ids, "Nostril_R", "Sphere", [hs * 0.07, -hs * 0.08, hs * 0.585], [hs * 0.06] * 3, BLACK)]
    if kind == "rabbit":
        return [geo(ids, "Muzzle", "Sphere", [0, -hs * 0.14, hs * 0.36], [hs * 0.4, hs * 0.28, hs * 0.28], WHITE),
                geo(ids, "Nose", "Sphere", [0, -hs * 0.04, hs * 0.48], [hs * 0.09, hs * 0.07, hs * 0.06], PINK),
                geo(ids, "Teeth", "Cube", [0, -hs * 0.27, hs * 0.44], [hs * 0.1, hs * 0.1, hs * 0.02], WHITE)]
    # the bulldog: a broad muzzle with jowls, a black nose and a jaw that opens to bark
    return [geo(ids, "Muzzle", "Sphere", [0, -hs * 0.14, hs * 0.36], [hs * 0.68, hs * 0.4, hs * 0.42], light),
            geo(ids, "Nose", "Sphere", [0, -hs * 0.02, hs * 0.56], [hs * 0.2, hs * 0.12, hs * 0.1], BLACK),
            bone(ids, "Jaw", [0, -hs * 0.3, hs * 0.12], [
                geo(ids, "Jaw_Geo", "Cube", [0, 0.01, hs * 0.17], [hs * 0.4, hs * 0.08, hs * 0.34], light),
                geo(ids, "Tongue", "Cube", [0, hs * 0.05, hs * 0.24], [hs * 0.2, hs * 0.03, hs * 0.26], PINK)])]


def tail(ids, kind, k):
    fur, light = k["fur"], k.get("light", WHITE)
    w, t, l = k["body"]
    pos = [0, t * 0.2, -l * 0.46]
    if kind == "cat":
        return turned(ids, "Tail", pos, [-35, 0, 0], [
            geo(ids, "Tail_Geo", "Capsule", [0, 0.14, 0], [0.045, 0.15, 0.045], fur),
            geo(ids, "TailTip", "Sphere", [0, 0.29, 0], [0.05, 0.06, 0.05], k.get("stripe", fur))])
    if kind == "pig":
        return turned(ids, "Tail", pos, [-60, 0, 0], [
            geo(ids, "Tail_Geo", "Capsule", [0, 0.03, 0], [0.025, 0.035, 0.025], fur),
            geo(ids, "TailCurl", "Sphere", [0.018, 0.065, 0.0], [0.035, 0.035, 0.035], fur)])
    if kind == "rabbit":
        return bone(ids, "Tail", pos, [geo(ids, "Tail_Geo", "Sphere", [0, 0.01, -0.02], [0.09, 0.09, 0.09], WHITE)])
    return turned(ids, "Tail", pos, [-50, 0, 0], [
        geo(ids, "Tail_Geo", "Capsule", [0, 0.04, 0], [0.045, 0.045, 0.045], light)])


def leg4(ids, name, x, top, z, length, width, color, paw_color):
    paw_h = width * 0.6
    return bone(ids, name, [x, top, z], [
        geo(ids, name + "_Geo", "Capsule", [0, -length * 0.5, 0], [width, length * 0.5, width], color),
        bone(ids, "Paw" + name[3:], [0, -length, 0], [
            geo(ids, "Paw" + name[3:] + "_Geo", "Sphere", [0, paw_h * 0.5, width * 0.15],
                [width * 1.15, paw_h, width * 1.4], paw_color)])])


def quadruped(ids, k):
    """Cat, pig, rabbit and the bulldog: an oval body on four legs, a round head on a neck, ears,
    a snout and a tail, all on bones the four-legged clips move."""
    w, t, l = k["body"]
    hs, leg_len, lw = k["head"], k["leg"], k["legWidth"]
    fur = k["fur"]
    hips_y = leg_len + t * 0.5
    top = -t * 0.2
    length = hips_y + top
    paw = k.get("paw", fur)
    head = bone(ids, "Head", [0, hs * 0.35, hs * 0.25], [
        geo(ids, "Head_Geo", "Sphere", [0, 0, 0], [hs * k.get("headWide", 1.0), hs * 0.9, hs], k.get("headColor", fur)),
        eyes(ids, hs * 0.1, hs * 0.42, hs * 0.19, hs * 0.14),
        bone(ids, "HeadKnob", [0, hs * 0.45, 0], ears(ids, k["kind"], hs, k.get("ear", fur)) + [happy_fx(ids)] +
             k.get("knobExtras", [])),
    ] + snout(ids, k["kind"], hs, k))
    neck = bone(ids, "Neck", [0, t * 0.25, l * 0.4], [head] + k.get("neckExtras", []))
    body = [geo(ids, "Body_Geo", "Sphere", [0, 0, 0], [w, t, l], fur)]
    body += k.get("bodyExtras", [])
    legs = [leg4(ids, "LegFL", -w * 0.28, top, l * 0.3, length, lw, k.get("frontLeg", fur), paw),
            leg4(ids, "LegFR", w * 0.28, top, l * 0.3, length, lw, k.get("frontLeg", fur), paw),
            leg4(ids, "LegBL", -w * 0.28, top, -l * 0.3, length, k.get("backLegWidth", lw), fur, paw),
            leg4(ids, "LegBR", w * 0.28, top, -l * 0.3, length, k.get("backLegWidth", lw), fur, paw)]
    hips = bone(ids, "Hips", [0, hips_y, 0], body + [neck, tail(ids, k["kind"], k)] + legs + [confetti_fx(ids)] +
                k.get("hipsExtras", []))
    return hips, {"left": "PawFL", "right": "PawFR", "lower": "LegBL_Geo", "foot": "PawFL_Geo"}


# ---- birds ---------------------------------------------------------------------------------------

def beak(ids, kind, hs, color):
    if kind == "parrot":
        return [geo(ids, "Beak_Geo", "Cube", [0, 0.0, 0.01], [hs * 0.26, hs * 0.3, hs * 0.3], color, [35, 0, 0]),
                geo(ids, "BeakLow", "Cube", [0, -hs * 0.12, -0.01], [hs * 0.18, hs * 0.12, hs * 0.2], BLACK)]
    if kind == "duck":
        return [geo(ids, "Beak_Geo", "Cube", [0, -hs * 0.06, hs * 0.16], [hs * 0.46, hs * 0.1, hs * 0.55], color)]
    if kind == "chick":
        return [geo(ids, "Beak_Geo", "Cube", [0, 0, hs * 0.04], [hs * 0.16, hs * 0.1, hs * 0.18], color, [0, 0, 45])]
    return [geo(ids, "Beak_Geo", "Cube", [0, 0, hs * 0.06], [hs * 0.18, hs * 0.13, hs * 0.26], color, [12, 0, 0]),
            geo(ids, "Wattle", "Sphere", [0, -hs * 0.2, hs * 0.0], [hs * 0.12, hs * 0.2, hs * 0.1], [0.9, 0.1, 0.1, 1])]


def crest(ids, kind, hs, k):
    if kind == "chicken":
        red = [0.9, 0.1, 0.1, 1]
        return [geo(ids, "Comb%d" % i, "Sphere", [0, -hs * 0.04 + hs * 0.05 * (1 - abs(i - 1)), hs * (0.14 - 0.14 * i)],
                    [hs * 0.1, hs * 0.24, hs * 0.16], red) for i in range(3)]
    if kind == "parrot":
        return [geo(ids, "Crest", "Cube", [0, -hs * 0.02, -hs * 0.1], [hs * 0.08, hs * 0.3, hs * 0.2], k["wing"],
                    [-30, 0, 0])]
    if kind == "chick":
        return [geo(ids, "Tuft", "Capsule", [0, hs * 0.02, 0], [hs * 0.06, hs * 0.12, hs * 0.06], k["fur"], [0, 0, 20])]
    return []


def wing(ids, side, sign, w, h, l, color):
    return bone(ids, side + "Wing", [sign * w * 0.45, h * 0.2, -l * 0.02], [
        geo(ids, side + "Wing_Geo", "Sphere", [sign * w * 0.04, -h * 0.2, -l * 0.12], [w * 0.12, h * 0.5, l * 0.95],
            color, [-20, 0, 0]),
        bone(ids, side + "WingTip", [sign * w * 0.05, -h * 0.52, -l * 0.12], [])])


def bird_leg(ids, side, sign, w, top, length, color, foot):
    return bone(ids, side + "Leg", [sign * w * 0.22, top, 0], [
        geo(ids, side + "Leg_Geo", "Cylinder", [0, -length * 0.5, 0], [0.025, length * 0.5, 0.025], color),
        bone(ids, side + "Foot", [0, -length, 0], [
            geo(ids, side + "Foot_Geo", "Cube", [0, 0.01, 0.03], [foot, 0.02, foot * 1.4], color)])])


def bird(ids, k):
    """Parrot, chicken, chick and duck: a round body on two thin legs, wings at its sides, a head
    with a beak (and a comb or crest) and a tail."""
    w, h, l = k["body"]
    hs, leg_len = k["head"], k["leg"]
    top = -h * 0.3
    hips_y = leg_len + h * 0.3
    head = bone(ids, "Head", [0, hs * 0.45, k.get("headForward", 0.0)], [
        geo(ids, "Head_Geo", "Sphere", [0, 0, 0], [hs] * 3, k.get("headColor", k["fur"])),
        eyes(ids, hs * 0.1, hs * 0.2, hs * 0.43, hs * 0.2, sideways=True),
        bone(ids, "Beak", [0, -hs * 0.04, hs * 0.42], beak(ids, k["kind"], hs, k["beak"])),
        bone(ids, "HeadKnob", [0, hs * 0.48, 0], crest(ids, k["kind"], hs, k) + [happy_fx(ids)]),
    ] + k.get("headExtras", []))
    neck = bone(ids, "Neck", [0, h * 0.4, l * k.get("neckForward", 0.25)], [head])
    tail_node = turned(ids, "Tail", [0, h * 0.05, -l * 0.45], k["tailTilt"], [
        geo(ids, "Tail_Geo", "Cube", [0, 0, -l * k["tailLength"] * 0.5], [w * 0.4, 0.03, l * k["tailLength"]],
            k.get("tail", k["wing"]))])
    body = [geo(ids, "Body_Geo", "Sphere", [0, 0, 0], [w, h, l], k["fur"], k.get("bodyTilt")),
            geo(ids, "Belly", "Sphere", [0, -h * 0.12, l * 0.12], [w * 0.8, h * 0.7, l * 0.7], k.get("belly", k["fur"]),
                k.get("bodyTilt"))]
    hips = bone(ids, "Hips", [0, hips_y, 0], body + [
        neck, tail_node,
        wing(ids, "Left", -1, w, h, l, k["wing"]), wing(ids, "Right", 1, w, h, l, k["wing"]),
        bird_leg(ids, "Left", -1, w, top, leg_len, k["legs"], k["foot"]),
        bird_leg(ids, "Right", 1, w, top, leg_len, k["legs"], k["foot"]),
    ] + [confetti_fx(ids)])
    return hips, {"left": "LeftWingTip", "right": "RightWingTip", "lower": "LeftLeg_Geo", "foot": "LeftFoot_Geo"}


# ---- the monkey ----------------------------------------------------------------------------------

def monkey_arm(ids, side, sign, fur, skin):
    return bone(ids, side + "Arm", [sign * 0.12, 0.24, 0], [
        geo(ids, side + "Arm_Geo", "Capsule", [0, -0.09, 0], [0.06, 0.09, 0.06], fur),
        bone(ids, side + "ForeArm", [0, -0.18, 0], [
            geo(ids, side + "ForeArm_Geo", "Capsule", [0, -0.08, 0], [0.055, 0.08, 0.055], fur),
            bone(ids, side + "Hand", [0, -0.16, 0], [
                geo(ids, side + "Hand_Geo", "Sphere", [0, -0.01, 0], [0.065, 0.065, 0.065], skin)])])])


def monkey_leg(ids, side, sign, fur, skin):
    return bone(ids, side + "Leg", [sign * 0.07, -0.02, 0], [
        geo(ids, side + "Leg_Geo", "Capsule", [0, -0.08, 0], [0.07, 0.08, 0.07], fur),
        bone(ids, side + "Foot", [0, -0.16, 0], [
            geo(ids, side + "Foot_Geo", "Cube", [0, -0.01, 0.03], [0.07, 0.03, 0.11], skin)])])


def monkey(ids, k):
    """The monkey: a small upright body with long arms that grab, short legs and a curled tail."""
    fur, skin = k["fur"], k["skin"]
    head = bone(ids, "Head", [0, 0.1, 0], [
        geo(ids, "Head_Geo", "Sphere", [0, 0, 0], [0.2, 0.19, 0.19], fur),
        geo(ids, "Face", "Sphere", [0, -0.02, 0.06], [0.15, 0.13, 0.1], skin),
        geo(ids, "Ear_L", "Sphere", [-0.1, 0.01, 0], [0.07, 0.07, 0.03], skin),
        geo(ids, "Ear_R", "Sphere", [0.1, 0.01, 0], [0.07, 0.07, 0.03], skin),
        eyes(ids, 0.015, 0.1, 0.035, 0.03),
        geo(ids, "Mouth", "Cube", [0, -0.05, 0.105], [0.05, 0.008, 0.01], [0.35, 0.15, 0.1, 1]),
        bone(ids, "HeadKnob", [0, 0.095, 0], [
            geo(ids, "Tuft", "Capsule", [0, 0.0, 0], [0.04, 0.04, 0.04], fur, [0, 0, 25])] + [happy_fx(ids)]),
    ])
    spine = bone(ids, "Spine", [0, 0.02, 0], [
        geo(ids, "Body_Geo", "Sphere", [0, 0.13, 0], [0.22, 0.28, 0.18], fur),
        geo(ids, "Belly", "Sphere", [0, 0.11, 0.04], [0.16, 0.2, 0.12], skin),
        bone(ids, "Neck", [0, 0.26, 0], [head]),
        monkey_arm(ids, "Left", -1, fur, skin), monkey_arm(ids, "Right", 1, fur, skin)])
    tail_node = turned(ids, "Tail", [0, 0.03, -0.08], [-40, 0, 0], [
        geo(ids, "Tail_Geo", "Capsule", [0, 0.1, 0], [0.03, 0.11, 0.03], fur),
        geo(ids, "TailCurl", "Capsule", [0, 0.21, 0.03], [0.03, 0.05, 0.03], fur, [60, 0, 0])])
    hips = bone(ids, "Hips", [0, 0.19, 0], [
        geo(ids, "Pelvis_Geo", "Sphere", [0, 0, 0], [0.17, 0.12, 0.14], fur),
        spine, tail_node, monkey_leg(ids, "Left", -1, fur, skin), monkey_leg(ids, "Right", 1, fur, skin),
    ] + [confetti_fx(ids)])
    return hips, {"left": "LeftHand", "right": "RightHand", "lower": "Pelvis_Geo", "foot": "LeftFoot_Geo"}


# ---- the wall camera ------------------------------------------------------------------------------

GREY = [0.35, 0.36, 0.4, 1]


def camera(ids):
    """A wall mount (the root sits on the wall, looking along +Z) with a head that sweeps about the
    vertical axis. The head only turns; its tilt towards the floor sits on a child bone, so a sweep
    that sets the head's rotation keeps the lens looking down."""
    lamp = bone(ids, "HeadKnob", [0, 0.075, 0.05], [
        geo(ids, "AlarmLight", "Sphere", [0, 0.015, 0], [0.04, 0.04, 0.04], [0.45, 0.05, 0.05, 1]),
        geo(ids, "AlarmGlow", "Sphere", [0, 0.015, 0], [0.0001] * 3, [1, 0.15, 0.1, 1], emission=[1, 0.1, 0.05, 1])])
    tilt = turned(ids, "Tilt", [0, 0, 0], [25, 0, 0], [
        geo(ids, "Housing_Geo", "Cube", [0, 0, 0.11], [0.13, 0.12, 0.24], [0.92, 0.92, 0.9, 1]),
        geo(ids, "Hood", "Cube", [0, 0.07, 0.13], [0.15, 0.02, 0.28], GREY),
        geo(ids, "Lens_Geo", "Cylinder", [0, 0, 0.235], [0.08, 0.01, 0.08], [0.08, 0.1, 0.16, 1], [90, 0, 0]),
        geo(ids, "Led", "Sphere", [0.045, 0.035, 0.234], [0.015] * 3, [0.2, 1, 0.3, 1], emission=[0.1, 0.9, 0.2, 1]),
        bone(ids, "Eyes", [0, 0, 0.245], []),
        lamp])
    head = bone(ids, "Head", [0, -0.04, 0.19], [geo(ids, "Joint", "Sphere", [0, 0, 0], [0.06] * 3, GREY), tilt])
    parts = [geo(ids, "WallPlate", "Cube", [0, 0, 0.015], [0.16, 0.22, 0.03], GREY),
             geo(ids, "Arm", "Cylinder", [0, -0.04, 0.1], [0.035, 0.08, 0.035], GREY, [90, 0, 0]), head]
    return parts
