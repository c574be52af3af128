#!/usr/bin/env python3
"""Writes the character skins, their clips and the catalogue entries that point at them.

Deterministic: the same script writes the same files byte for byte. Run from the repository root:
    python3 tools/skingen/skingen.py            writes the files
    python3 tools/skingen/skingen.py --check    exits 1, naming them, when committed files differ
It writes the first content format; scripts/convert-content.sh then brings the files to the current
one, and scripts/check-generated.sh checks the committed files against both steps together.
Outputs (all committed):
    assets/Resources/Anims/Human/*.json      clips shared by every human rig, and its controller
    assets/Resources/Anims/Defaults/*.json   fallback clips of the canned animation starts
    assets/Resources/Skins/*.json            one prefab per skin model
    assets/Resources/Anims/<Animal>/*.json   clips and controller of each pet, the guard dog and the camera
    assets/Resources/Skins/FX/*.json         footprint trails
    assets/Resources/Managers/GameAssetsManager.json   (its `Skins` list keeps hand-listed models)
The pets, the guard dog and the security camera come from animals.py (rigs.py, pet_motions.py).
"""
import json
import os
import sys

# The generator's own modules sit beside it; no compiled copies of them in the source tree.
sys.dont_write_bytecode = True
import animals
from parts import CLIP_NAMES, FACE, UPPER, Ids, bone, clip, controller, flash, geo, particles, pulse, r3

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
# --assets DIR writes into another assets folder (a staging copy, before the content converter runs).
ASSETS = sys.argv[sys.argv.index("--assets") + 1] if "--assets" in sys.argv[1:] else os.path.join(ROOT, "assets")
RES = os.path.join(ASSETS, "Resources")
CHECK = "--check" in sys.argv[1:]
STALE = []

HIPS_Y = 0.95
P = {  # bone paths below the skin root
    "hips": "Hips",
    "spine": "Hips/Spine",
    "chest": "Hips/Spine/Chest",
    "head": "Hips/Spine/Chest/Neck/Head",
    "larm": "Hips/Spine/Chest/LeftArm",
    "lfore": "Hips/Spine/Chest/LeftArm/LeftForeArm",
    "rarm": "Hips/Spine/Chest/RightArm",
    "rfore": "Hips/Spine/Chest/RightArm/RightForeArm",
    "lleg": "Hips/LeftUpLeg",
    "lknee": "Hips/LeftUpLeg/LeftLeg",
    "rleg": "Hips/RightUpLeg",
    "rknee": "Hips/RightUpLeg/RightLeg",
}


def write(rel, doc):
    path = os.path.join(RES, rel)
    text = json.dumps(doc, indent=1, sort_keys=False) + "\n"
    try:
        with open(path, encoding="utf-8") as f:
            same = f.read() == text
    except OSError:
        same = False
    if same:
        return
    if CHECK:
        STALE.append(rel)
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# ---- clips -------------------------------------------------------------------------------------

def rot(bone, keys):
    """A rotation track: keys are (time, [x, y, z]) Euler degrees."""
    return {"path": P[bone], "property": "localRotation", "keys": [[round(t, 4), r3(v)] for t, v in keys]}


def hips_pos(keys):
    """Hips height / sway: keys are (time, [dx, dy, dz]) offsets from the rest pose."""
    return {"path": P["hips"], "property": "localPosition",
            "keys": [[round(t, 4), r3([d[0], HIPS_Y + d[1], d[2]])] for t, d in keys]}


def swing(bone, length, amp, phase=0.0, axis=0, base=0.0, steps=4):
    """A looping swing about one axis: base + amp * (+1, 0, -1, 0, +1) over the cycle."""
    pattern = [1, 0, -1, 0, 1]
    if phase:
        pattern = [-x for x in pattern]
    keys = []
    for i, s in enumerate(pattern):
        v = [0.0, 0.0, 0.0]
        v[axis] = base + amp * s
        keys.append((length * i / steps, v))
    return rot(bone, keys)


def hold(bone, v, length):
    return rot(bone, [(0, v), (length, v)])


def human_clips():
    c = {}
    c["Idle"] = clip("Idle", 2.0, [
        rot("chest", [(0, [0, 0, 0]), (1.0, [3, 0, 0]), (2.0, [0, 0, 0])]),
        rot("larm", [(0, [0, 0, -4]), (1.0, [0, 0, -7]), (2.0, [0, 0, -4])]),
        rot("rarm", [(0, [0, 0, 4]), (1.0, [0, 0, 7]), (2.0, [0, 0, 4])]),
        rot("head", [(0, [0, 0, 0]), (1.0, [-2, 4, 0]), (2.0, [0, 0, 0])]),
        hips_pos([(0, [0, 0, 0]), (1.0, [0, -0.01, 0]), (2.0, [0, 0, 0])]),
    ], loop=True)
    c["Walk"] = clip("Walk", 1.0, [
        swing("larm", 1.0, 25), swing("rarm", 1.0, 25, phase=1),
        hold("lfore", [-15, 0, 0], 1.0), hold("rfore", [-15, 0, 0], 1.0),
        swing("lleg", 1.0, 25, phase=1), swing("rleg", 1.0, 25),
        rot("lknee", [(0, [5, 0, 0]), (0.25, [35, 0, 0]), (0.5, [5, 0, 0]), (1.0, [5, 0, 0])]),
        rot("rknee", [(0, [5, 0, 0]), (0.5, [5, 0, 0]), (0.75, [35, 0, 0]), (1.0, [5, 0, 0])]),
        hips_pos([(0, [0, 0, 0]), (0.25, [0, -0.025, 0]), (0.5, [0, 0, 0]), (0.75, [0, -0.025, 0]), (1.0, [0, 0, 0])]),
        rot("hips", [(0, [0, 6, 0]), (0.5, [0, -6, 0]), (1.0, [0, 6, 0])]),
    ], loop=True)
    c["Run"] = clip("Run", 0.7, [
        swing("larm", 0.7, 50), swing("rarm", 0.7, 50, phase=1),
        hold("lfore", [-70, 0, 0], 0.7), hold("rfore", [-70, 0, 0], 0.7),
        swing("lleg", 0.7, 45, phase=1, base=-5), swing("rleg", 0.7, 45, base=-5),
        rot("lknee", [(0, [10, 0, 0]), (0.175, [70, 0, 0]), (0.35, [10, 0, 0]), (0.7, [10, 0, 0])]),
        rot("rknee", [(0, [10, 0, 0]), (0.35, [10, 0, 0]), (0.525, [70, 0, 0]), (0.7, [10, 0, 0])]),
        hold("chest", [12, 0, 0], 0.7),
        hips_pos([(0, [0, 0, 0]), (0.175, [0, 0.04, 0]), (0.35, [0, 0, 0]), (0.525, [0, 0.04, 0]), (0.7, [0, 0, 0])]),
    ], loop=True)
    c["Angry"] = clip("Angry", 1.6, [
        rot("larm", [(0, [0, 0, 0]), (0.2, [-150, 0, -20]), (0.4, [-170, 0, -20]), (0.6, [-150, 0, -20]),
                     (0.8, [-170, 0, -20]), (1.0, [-150, 0, -20]), (1.6, [0, 0, 0])]),
        rot("rarm", [(0, [0, 0, 0]), (0.2, [-170, 0, 20]), (0.4, [-150, 0, 20]), (0.6, [-170, 0, 20]),
                     (0.8, [-150, 0, 20]), (1.0, [-170, 0, 20]), (1.6, [0, 0, 0])]),
        rot("lfore", [(0, [0, 0, 0]), (0.3, [-40, 0, 0]), (1.2, [-40, 0, 0]), (1.6, [0, 0, 0])]),
        rot("rfore", [(0, [0, 0, 0]), (0.3, [-40, 0, 0]), (1.2, [-40, 0, 0]), (1.6, [0, 0, 0])]),
        # two stomps of the right foot
        rot("rleg", [(0, [0, 0, 0]), (0.25, [-45, 0, 0]), (0.35, [0, 0, 0]), (0.8, [0, 0, 0]), (0.95, [-45, 0, 0]),
                     (1.05, [0, 0, 0]), (1.6, [0, 0, 0])]),
        rot("rknee", [(0, [0, 0, 0]), (0.25, [50, 0, 0]), (0.35, [0, 0, 0]), (0.8, [0, 0, 0]), (0.95, [50, 0, 0]),
                      (1.05, [0, 0, 0]), (1.6, [0, 0, 0])]),
        hips_pos([(0, [0, 0, 0]), (0.35, [0, -0.05, 0]), (0.45, [0, 0, 0]), (1.05, [0, -0.05, 0]), (1.15, [0, 0, 0]),
                  (1.6, [0, 0, 0])]),
        rot("head", [(0, [0, 0, 0]), (0.3, [-10, 15, 0]), (0.5, [-10, -15, 0]), (0.7, [-10, 15, 0]),
                     (0.9, [-10, -15, 0]), (1.6, [0, 0, 0])]),
        rot("chest", [(0, [0, 0, 0]), (0.3, [-8, 0, 0]), (1.2, [-8, 0, 0]), (1.6, [0, 0, 0])]),
    ])
    # hammering with the right hand, crouched
    hammer = [(0, [-60, 0, 0])]
    for i in range(8):
        t = 0.2 + i * 0.2
        hammer += [(t - 0.1, [-110, 0, 0]), (t, [-45, 0, 0])]
    hammer.append((2.0, [-60, 0, 0]))
    crouch = [
        hold("chest", [25, 0, 0], 2.0),
        hold("lleg", [-70, 0, 0], 2.0), hold("rleg", [-70, 0, 0], 2.0),
        hold("lknee", [100, 0, 0], 2.0), hold("rknee", [100, 0, 0], 2.0),
        hips_pos([(0, [0, -0.3, 0]), (2.0, [0, -0.3, 0])]),
    ]
    c["Fix"] = clip("Fix", 2.0, crouch + [
        rot("rarm", hammer), hold("rfore", [-40, 0, 0], 2.0),
        hold("larm", [-50, 0, -10], 2.0), hold("lfore", [-30, 0, 0], 2.0),
    ])
    c["Use"] = clip("Use", 1.5, [
        rot("larm", [(0, [0, 0, 0]), (0.3, [-70, 0, 0]), (1.2, [-70, 0, 0]), (1.5, [0, 0, 0])]),
        rot("rarm", [(0, [0, 0, 0]), (0.3, [-70, 0, 0]), (0.6, [-85, 0, 0]), (0.9, [-70, 0, 0]), (1.2, [-70, 0, 0]),
                     (1.5, [0, 0, 0])]),
        rot("chest", [(0, [0, 0, 0]), (0.3, [15, 0, 0]), (1.2, [15, 0, 0]), (1.5, [0, 0, 0])]),
        rot("head", [(0, [0, 0, 0]), (0.3, [15, 0, 0]), (1.2, [15, 0, 0]), (1.5, [0, 0, 0])]),
    ])
    c["DinhTrap"] = clip("DinhTrap", 1.5, [
        hips_pos([(0, [0, 0, 0]), (0.15, [0, -0.1, 0]), (0.35, [0, 0.35, 0]), (0.55, [0, 0, 0]), (0.7, [0, -0.08, 0]),
                  (1.5, [0, 0, 0])]),
        rot("larm", [(0, [0, 0, 0]), (0.35, [0, 0, -160]), (0.55, [0, 0, -120]), (0.75, [0, 0, -160]),
                     (1.5, [0, 0, 0])]),
        rot("rarm", [(0, [0, 0, 0]), (0.35, [0, 0, 160]), (0.55, [0, 0, 120]), (0.75, [0, 0, 160]),
                     (1.5, [0, 0, 0])]),
        rot("head", [(0, [0, 0, 0]), (0.35, [-25, 0, 0]), (1.0, [-25, 0, 0]), (1.5, [0, 0, 0])]),
        rot("lleg", [(0, [0, 0, 0]), (0.35, [-30, 0, -10]), (0.55, [0, 0, 0]), (1.5, [0, 0, 0])]),
        rot("rleg", [(0, [0, 0, 0]), (0.35, [-10, 0, 10]), (0.55, [0, 0, 0]), (1.5, [0, 0, 0])]),
        rot("lknee", [(0, [0, 0, 0]), (0.35, [60, 0, 0]), (0.55, [0, 0, 0]), (1.5, [0, 0, 0])]),
    ])
    c["DinhTrapSee"] = clip("DinhTrapSee", 1.2, [
        rot("chest", [(0, [0, 0, 0]), (0.2, [-15, 0, 0]), (0.9, [-15, 0, 0]), (1.2, [0, 0, 0])]),
        rot("head", [(0, [0, 0, 0]), (0.2, [-10, 20, 0]), (0.4, [-10, -20, 0]), (0.6, [-10, 0, 0]), (1.2, [0, 0, 0])]),
        rot("rarm", [(0, [0, 0, 0]), (0.4, [-90, 0, 0]), (0.9, [-90, 0, 0]), (1.2, [0, 0, 0])]),
        rot("larm", [(0, [0, 0, 0]), (0.2, [-30, 0, -30]), (0.9, [-30, 0, -30]), (1.2, [0, 0, 0])]),
        hips_pos([(0, [0, 0, 0]), (0.2, [0, 0, -0.1]), (0.9, [0, 0, -0.1]), (1.2, [0, 0, 0])]),
    ])
    strikes = [(0, [0, 0, 0])]
    for i in range(4):
        t = 0.3 + i * 0.3
        strikes += [(t - 0.15, [-175, 0, 10]), (t, [-40, 0, 10])]
    strikes.append((1.8, [0, 0, 0]))
    c["Punish"] = clip("Punish", 1.8, [
        rot("rarm", strikes),
        rot("rfore", [(0, [0, 0, 0]), (0.15, [-30, 0, 0]), (1.5, [-30, 0, 0]), (1.8, [0, 0, 0])]),
        rot("larm", [(0, [0, 0, 0]), (0.2, [-40, 0, -20]), (1.5, [-40, 0, -20]), (1.8, [0, 0, 0])]),
        rot("chest", [(0, [0, 0, 0]), (0.3, [20, -10, 0]), (0.6, [25, -10, 0]), (0.9, [20, -10, 0]),
                      (1.2, [25, -10, 0]), (1.8, [0, 0, 0])]),
        rot("lleg", [(0, [0, 0, 0]), (0.2, [-20, 0, 0]), (1.5, [-20, 0, 0]), (1.8, [0, 0, 0])]),
    ])
    c["Beaten"] = clip("Beaten", 1.8, [
        rot("larm", [(0, [0, 0, 0]), (0.2, [-150, 0, 20]), (1.6, [-150, 0, 20]), (1.8, [0, 0, 0])]),
        rot("rarm", [(0, [0, 0, 0]), (0.2, [-150, 0, -20]), (1.6, [-150, 0, -20]), (1.8, [0, 0, 0])]),
        rot("lfore", [(0, [0, 0, 0]), (0.2, [-100, 0, 0]), (1.6, [-100, 0, 0]), (1.8, [0, 0, 0])]),
        rot("rfore", [(0, [0, 0, 0]), (0.2, [-100, 0, 0]), (1.6, [-100, 0, 0]), (1.8, [0, 0, 0])]),
        rot("chest", [(0, [0, 0, 0]), (0.2, [30, 0, 0]), (0.45, [40, 0, 5]), (0.75, [30, 0, -5]), (1.05, [40, 0, 5]),
                      (1.35, [30, 0, -5]), (1.8, [0, 0, 0])]),
        rot("lleg", [(0, [0, 0, 0]), (0.2, [-50, 0, 0]), (1.6, [-50, 0, 0]), (1.8, [0, 0, 0])]),
        rot("rleg", [(0, [0, 0, 0]), (0.2, [-50, 0, 0]), (1.6, [-50, 0, 0]), (1.8, [0, 0, 0])]),
        rot("lknee", [(0, [0, 0, 0]), (0.2, [80, 0, 0]), (1.6, [80, 0, 0]), (1.8, [0, 0, 0])]),
        rot("rknee", [(0, [0, 0, 0]), (0.2, [80, 0, 0]), (1.6, [80, 0, 0]), (1.8, [0, 0, 0])]),
        hips_pos([(0, [0, 0, 0]), (0.2, [0, -0.22, 0]), (0.45, [0.03, -0.24, 0]), (0.75, [-0.03, -0.22, 0]),
                  (1.05, [0.03, -0.24, 0]), (1.6, [0, -0.22, 0]), (1.8, [0, 0, 0])]),
    ])
    tremble = [(0, [0, -0.08, 0])]
    for i in range(1, 16):
        tremble.append((i * 0.1, [0.015 if i % 2 else -0.015, -0.08, 0]))
    tremble[-1] = (1.5, [0, -0.08, 0])
    c["Fear"] = clip("Fear", 1.5, [
        hips_pos(tremble),
        hold("larm", [-40, 0, 25], 1.5), hold("rarm", [-40, 0, -25], 1.5),
        hold("lfore", [-110, 0, 0], 1.5), hold("rfore", [-110, 0, 0], 1.5),
        hold("chest", [15, 0, 0], 1.5), hold("head", [20, 0, 0], 1.5),
        hold("lleg", [-15, 0, 0], 1.5), hold("rleg", [-15, 0, 0], 1.5),
        hold("lknee", [25, 0, 0], 1.5), hold("rknee", [25, 0, 0], 1.5),
    ], loop=True)
    c["Win"] = clip("Win", 1.6, [
        hips_pos([(0, [0, 0, 0]), (0.2, [0, -0.08, 0]), (0.45, [0, 0.25, 0]), (0.7, [0, 0, 0]), (0.9, [0, -0.08, 0]),
                  (1.15, [0, 0.25, 0]), (1.4, [0, 0, 0]), (1.6, [0, 0, 0])]),
        rot("larm", [(0, [0, 0, 0]), (0.45, [0, 0, -170]), (0.7, [0, 0, -140]), (1.15, [0, 0, -170]),
                     (1.6, [0, 0, -150])]),
        rot("rarm", [(0, [0, 0, 0]), (0.45, [0, 0, 170]), (0.7, [0, 0, 140]), (1.15, [0, 0, 170]),
                     (1.6, [0, 0, 150])]),
        rot("head", [(0, [0, 0, 0]), (0.45, [-15, 0, 0]), (1.6, [-15, 0, 0])]),
        rot("lknee", [(0, [0, 0, 0]), (0.2, [40, 0, 0]), (0.45, [10, 0, 0]), (0.9, [40, 0, 0]), (1.15, [10, 0, 0]),
                      (1.6, [0, 0, 0])]),
        rot("rknee", [(0, [0, 0, 0]), (0.2, [40, 0, 0]), (0.45, [10, 0, 0]), (0.9, [40, 0, 0]), (1.15, [10, 0, 0]),
                      (1.6, [0, 0, 0])]),
    ])
    c["Pick"] = clip("Pick", 1.0, [
        rot("chest", [(0, [0, 0, 0]), (0.4, [55, 0, 0]), (0.6, [55, 0, 0]), (1.0, [0, 0, 0])]),
        rot("rarm", [(0, [0, 0, 0]), (0.4, [-50, 0, 0]), (0.6, [-50, 0, 0]), (0.8, [-100, 0, 0]), (1.0, [0, 0, 0])]),
        rot("rfore", [(0, [0, 0, 0]), (0.8, [-90, 0, 0]), (1.0, [0, 0, 0])]),
        rot("lleg", [(0, [0, 0, 0]), (0.4, [-30, 0, 0]), (0.6, [-30, 0, 0]), (1.0, [0, 0, 0])]),
        rot("rleg", [(0, [0, 0, 0]), (0.4, [-30, 0, 0]), (0.6, [-30, 0, 0]), (1.0, [0, 0, 0])]),
        rot("lknee", [(0, [0, 0, 0]), (0.4, [50, 0, 0]), (0.6, [50, 0, 0]), (1.0, [0, 0, 0])]),
        rot("rknee", [(0, [0, 0, 0]), (0.4, [50, 0, 0]), (0.6, [50, 0, 0]), (1.0, [0, 0, 0])]),
        hips_pos([(0, [0, 0, 0]), (0.4, [0, -0.12, 0]), (0.6, [0, -0.12, 0]), (1.0, [0, 0, 0])]),
    ])
    work_l = [(0, [-60, 0, 0])]
    work_r = [(0, [-80, 0, 0])]
    for i in range(1, 9):
        t = i * 0.25
        work_l.append((t, [-80 if i % 2 else -60, 0, 0]))
        work_r.append((t, [-60 if i % 2 else -80, 0, 0]))
    c["Setup"] = clip("Setup", 2.0, crouch + [
        rot("larm", work_l), rot("rarm", work_r),
        hold("lfore", [-50, 0, 0], 2.0), hold("rfore", [-50, 0, 0], 2.0),
        rot("head", [(0, [20, 0, 0]), (1.0, [20, 10, 0]), (2.0, [20, 0, 0])]),
    ], loop=True)
    duck = dict(chest=[35, 0, 0], lleg=[-60, 0, 0], rleg=[-60, 0, 0], lknee=[90, 0, 0], rknee=[90, 0, 0],
                larm=[-40, 0, 0], rarm=[-40, 0, 0])
    zero = [0, 0, 0]
    c["HideStart"] = clip("HideStart", 0.8, [rot(b, [(0, zero), (0.5, v), (0.8, v)]) for b, v in duck.items()] + [
        hips_pos([(0, [0, 0, 0]), (0.5, [0, -0.3, 0]), (0.8, [0, -0.3, 0])])])
    c["HideEnd"] = clip("HideEnd", 0.8, [rot(b, [(0, v), (0.3, v), (0.8, zero)]) for b, v in duck.items()] + [
        hips_pos([(0, [0, -0.3, 0]), (0.3, [0, -0.3, 0]), (0.8, [0, 0, 0])])])
    c.update(enemy_reaction_clips())
    return c


def enemy_reaction_clips():
    """What the enemy does when a pet goes for him, laughs and naps; the players never play these."""
    c = {}
    # Swatting at a bird round his head, ducking away from it.
    swat_l, swat_r = [(0, [0, 0, 0])], [(0, [0, 0, 0])]
    for i in range(5):
        t = 0.15 + i * 0.3
        swat_l += [(t, [-170, 0, -30]), (t + 0.15, [-120, 0, 10])]
        swat_r += [(t + 0.15, [-170, 0, 30]), (t + 0.3, [-120, 0, -10])]
    swat_l.append((1.8, [0, 0, 0]))
    swat_r[-1] = (1.8, [0, 0, 0])
    c["BeatenByParrot"] = clip("BeatenByParrot", 1.8, [
        rot("larm", swat_l), rot("rarm", swat_r),
        rot("lfore", [(0, [0, 0, 0]), (0.15, [-60, 0, 0]), (1.6, [-60, 0, 0]), (1.8, [0, 0, 0])]),
        rot("rfore", [(0, [0, 0, 0]), (0.15, [-60, 0, 0]), (1.6, [-60, 0, 0]), (1.8, [0, 0, 0])]),
        rot("head", [(0, [0, 0, 0]), (0.3, [25, 20, 0]), (0.7, [25, -20, 0]), (1.1, [25, 20, 0]),
                     (1.5, [25, -20, 0]), (1.8, [0, 0, 0])]),
        rot("chest", [(0, [0, 0, 0]), (0.3, [20, 0, 0]), (1.5, [20, 0, 0]), (1.8, [0, 0, 0])]),
        hips_pos([(0, [0, 0, 0]), (0.3, [0, -0.08, 0]), (1.5, [0, -0.08, 0]), (1.8, [0, 0, 0])]),
    ])
    # Hopping on one foot, clutching the bitten leg.
    hop = [(0, [0, 0, 0])]
    for i in range(4):
        t = 0.2 + i * 0.35
        hop += [(t, [0, 0.15, 0]), (t + 0.17, [0, 0, 0])]
    hop.append((1.8, [0, 0, 0]))
    c["BeatenByCat"] = clip("BeatenByCat", 1.8, [
        hips_pos(hop),
        rot("lleg", [(0, [0, 0, 0]), (0.2, [-70, 0, 0]), (1.6, [-70, 0, 0]), (1.8, [0, 0, 0])]),
        rot("lknee", [(0, [0, 0, 0]), (0.2, [100, 0, 0]), (1.6, [100, 0, 0]), (1.8, [0, 0, 0])]),
        rot("larm", [(0, [0, 0, 0]), (0.2, [-30, 0, 10]), (1.6, [-30, 0, 10]), (1.8, [0, 0, 0])]),
        rot("rarm", [(0, [0, 0, 0]), (0.2, [-20, 0, 80]), (0.5, [-20, 0, 110]), (0.85, [-20, 0, 80]),
                     (1.2, [-20, 0, 110]), (1.8, [0, 0, 0])]),
        rot("chest", [(0, [0, 0, 0]), (0.2, [35, 0, 0]), (1.6, [35, 0, 0]), (1.8, [0, 0, 0])]),
        rot("head", [(0, [0, 0, 0]), (0.2, [-20, 0, 0]), (1.6, [-20, 0, 0]), (1.8, [0, 0, 0])]),
    ])
    # Arms wrapped over the head while something pulls at him: he turns on the spot.
    c["BeatenByMonkey"] = clip("BeatenByMonkey", 2.0, [
        rot("larm", [(0, [0, 0, 0]), (0.2, [-160, 0, 40]), (1.8, [-160, 0, 40]), (2.0, [0, 0, 0])]),
        rot("rarm", [(0, [0, 0, 0]), (0.2, [-160, 0, -40]), (1.8, [-160, 0, -40]), (2.0, [0, 0, 0])]),
        rot("lfore", [(0, [0, 0, 0]), (0.2, [-110, 0, 0]), (1.8, [-110, 0, 0]), (2.0, [0, 0, 0])]),
        rot("rfore", [(0, [0, 0, 0]), (0.2, [-110, 0, 0]), (1.8, [-110, 0, 0]), (2.0, [0, 0, 0])]),
        rot("hips", [(0, [0, 0, 0]), (0.5, [0, 90, 0]), (1.0, [0, 180, 0]), (1.5, [0, 270, 0]), (2.0, [0, 360, 0])]),
        rot("chest", [(0, [0, 0, 0]), (0.25, [25, 0, 10]), (0.75, [25, 0, -10]), (1.25, [25, 0, 10]),
                      (1.75, [25, 0, -10]), (2.0, [0, 0, 0])]),
        hips_pos([(0, [0, 0, 0]), (0.2, [0, -0.1, 0]), (1.8, [0, -0.1, 0]), (2.0, [0, 0, 0])]),
    ])
    # A belly laugh: head thrown back, shoulders shaking, one hand on the belly.
    shake = [(0, [0, 0, 0])]
    for i in range(1, 12):
        shake.append((i * 0.1, [0, 0.02 if i % 2 else -0.02, 0]))
    shake.append((1.4, [0, 0, 0]))
    c["Happy"] = clip("Happy", 1.4, [
        hips_pos(shake),
        rot("head", [(0, [0, 0, 0]), (0.2, [-30, 0, 0]), (1.2, [-30, 0, 0]), (1.4, [0, 0, 0])]),
        rot("chest", [(0, [0, 0, 0]), (0.2, [-12, 0, 0]), (0.5, [-8, 0, 0]), (0.8, [-12, 0, 0]), (1.2, [-8, 0, 0]),
                      (1.4, [0, 0, 0])]),
        rot("larm", [(0, [0, 0, 0]), (0.2, [-40, 0, 30]), (1.2, [-40, 0, 30]), (1.4, [0, 0, 0])]),
        rot("lfore", [(0, [0, 0, 0]), (0.2, [-90, 0, 0]), (1.2, [-90, 0, 0]), (1.4, [0, 0, 0])]),
        rot("rarm", [(0, [0, 0, 0]), (0.2, [-100, 0, 20]), (0.4, [-120, 0, 20]), (0.6, [-100, 0, 20]),
                     (0.8, [-120, 0, 20]), (1.2, [-100, 0, 20]), (1.4, [0, 0, 0])]),
    ])
    # Standing asleep: head dropped, arms hanging, slow breathing.
    c["Sleep"] = clip("Sleep", 3.0, [
        rot("head", [(0, [35, 0, 10]), (1.5, [40, 0, 12]), (3.0, [35, 0, 10])]),
        rot("chest", [(0, [8, 0, 0]), (1.5, [4, 0, 0]), (3.0, [8, 0, 0])]),
        hold("larm", [10, 0, -3], 3.0), hold("rarm", [10, 0, 3], 3.0),
        hips_pos([(0, [0, -0.02, 0]), (1.5, [0, 0, 0]), (3.0, [0, -0.02, 0])]),
    ], loop=True)
    return c


def retime(c, name, length):
    """The same motion stretched to `length` seconds."""
    k = length / c["length"]
    tracks = [dict(t, keys=[[round(key[0] * k, 4), key[1]] for key in t["keys"]]) for t in c["tracks"]]
    return dict(c, name=name, length=length, tracks=tracks)


def default_clips(h):
    # The fallbacks are slower or quicker takes of the skins' own motions, so that a record that
    # falls back can be told apart by its length.
    d = {}
    d["EnemyTriggerDefault"] = retime(h["DinhTrap"], "EnemyTriggerDefault", 1.3)
    d["EnemyFixDefault"] = retime(h["Fix"], "EnemyFixDefault", 2.4)
    d["PlayerSetupHigh"] = clip("PlayerSetupHigh", 2.0, [
        rot("larm", [(0, [-85, 0, 0]), (0.5, [-100, 0, 0]), (1.0, [-85, 0, 0]), (1.5, [-100, 0, 0]), (2.0, [-85, 0, 0])]),
        rot("rarm", [(0, [-100, 0, 0]), (0.5, [-85, 0, 0]), (1.0, [-100, 0, 0]), (1.5, [-85, 0, 0]), (2.0, [-100, 0, 0])]),
        hold("lfore", [-30, 0, 0], 2.0), hold("rfore", [-30, 0, 0], 2.0),
        hold("head", [-5, 0, 0], 2.0),
    ], loop=True)
    d["PlayerSetupLow"] = retime(h["Setup"], "PlayerSetupLow", 2.2)
    d["PlayerPickHigh"] = clip("PlayerPickHigh", 1.0, [
        rot("rarm", [(0, [0, 0, 0]), (0.4, [-165, 0, 0]), (0.6, [-165, 0, 0]), (1.0, [0, 0, 0])]),
        rot("head", [(0, [0, 0, 0]), (0.4, [-25, 0, 0]), (0.6, [-25, 0, 0]), (1.0, [0, 0, 0])]),
        hips_pos([(0, [0, 0, 0]), (0.4, [0, 0.06, 0]), (0.6, [0, 0.06, 0]), (1.0, [0, 0, 0])]),
    ])
    d["PlayerPickLow"] = retime(h["Pick"], "PlayerPickLow", 1.1)
    return d


# ---- models ------------------------------------------------------------------------------------

def accessory(ids, kind, color):
    if kind == "cap":
        return [geo(ids, "Cap", "Cylinder", [0, -0.04, 0], [0.36, 0.05, 0.36], color),
                geo(ids, "CapPeak", "Cube", [0, -0.07, 0.18], [0.26, 0.02, 0.16], color)]
    if kind == "beanie":
        return [geo(ids, "Beanie", "Sphere", [0, -0.06, 0], [0.37, 0.22, 0.37], color),
                geo(ids, "Pompom", "Sphere", [0, 0.06, 0], [0.09, 0.09, 0.09], [1, 1, 1, 1])]
    if kind == "crown":
        return [geo(ids, "Crown", "Cylinder", [0, 0.0, 0], [0.26, 0.06, 0.26], color)] + [
            geo(ids, "CrownSpike%d" % i, "Cube", [0.1 * x, 0.08, 0.1 * z], [0.04, 0.08, 0.04], color, [0, 45, 0])
            for i, (x, z) in enumerate([(1, 0), (-1, 0), (0, 1), (0, -1)])]
    if kind == "headphones":
        return [geo(ids, "Band", "Cube", [0, -0.02, 0], [0.4, 0.04, 0.06], color),
                geo(ids, "EarL", "Cylinder", [-0.19, -0.17, 0], [0.1, 0.03, 0.1], color, [0, 0, 90]),
                geo(ids, "EarR", "Cylinder", [0.19, -0.17, 0], [0.1, 0.03, 0.1], color, [0, 0, 90])]
    if kind == "tophat":
        return [geo(ids, "Brim", "Cylinder", [0, -0.05, 0], [0.42, 0.015, 0.42], color),
                geo(ids, "Crown", "Cylinder", [0, 0.08, 0], [0.26, 0.13, 0.26], color)]
    if kind == "bow":
        return [geo(ids, "BowL", "Cube", [-0.07, -0.02, 0], [0.12, 0.09, 0.04], color, [0, 0, 20]),
                geo(ids, "BowR", "Cube", [0.07, -0.02, 0], [0.12, 0.09, 0.04], color, [0, 0, -20])]
    if kind == "horns":
        return [geo(ids, "HornL", "Capsule", [-0.1, 0.0, 0], [0.05, 0.08, 0.05], color, [0, 0, 25]),
                geo(ids, "HornR", "Capsule", [0.1, 0.0, 0], [0.05, 0.08, 0.05], color, [0, 0, -25])]
    if kind == "halo":
        return [geo(ids, "Halo", "Cylinder", [0, 0.1, 0], [0.3, 0.01, 0.3], color)]
    if kind == "cowboy":
        return [geo(ids, "Brim", "Cylinder", [0, -0.05, 0], [0.5, 0.015, 0.5], color),
                geo(ids, "Crown", "Sphere", [0, 0.02, 0], [0.28, 0.16, 0.28], color)]
    if kind == "antenna":
        return [geo(ids, "Stalk", "Cylinder", [0, 0.05, 0], [0.02, 0.08, 0.02], [0.2, 0.2, 0.2, 1]),
                geo(ids, "Bulb", "Sphere", [0, 0.14, 0], [0.07, 0.07, 0.07], color)]
    if kind == "hair_bun":
        return [geo(ids, "Hair", "Sphere", [0, -0.08, -0.02], [0.37, 0.2, 0.37], color),
                geo(ids, "Bun", "Sphere", [0, 0.02, -0.08], [0.16, 0.16, 0.16], color)]
    if kind == "bald":
        return [geo(ids, "HairRing", "Cylinder", [0, -0.14, -0.01], [0.35, 0.04, 0.35], color)]
    return []


def limb(ids, side, sign, look, forearm_len):
    arm, fore, hand = side + "Arm", side + "ForeArm", side + "Hand"
    return bone(ids, arm, [sign * look["shoulder"], look["shoulderY"], 0], [
        geo(ids, arm + "_Geo", "Capsule", [0, -0.14, 0], [0.11, 0.15, 0.11], look["shirt"]),
        bone(ids, fore, [0, -0.28, 0], [
            geo(ids, fore + "_Geo", "Capsule", [0, -0.12, 0], [0.1, 0.14, 0.1], look["skin"]),
            bone(ids, hand, [0, forearm_len, 0], [
                geo(ids, hand + "_Geo", "Sphere", [0, 0, 0], [0.11, 0.11, 0.11], look["skin"])] +
                look["handProps"].get(side, [])),
        ]),
    ])


def leg(ids, side, sign, look):
    up, low, foot = side + "UpLeg", side + "Leg", side + "Foot"
    return bone(ids, up, [sign * 0.1, -0.08, 0], [
        geo(ids, up + "_Geo", "Capsule", [0, -0.2, 0], [0.14, 0.21, 0.14], look["pants"]),
        bone(ids, low, [0, -0.42, 0], [
            geo(ids, low + "_Geo", "Capsule", [0, -0.19, 0], [0.12, 0.2, 0.12], look["pants"]),
            bone(ids, foot, [0, -0.4, 0], [
                geo(ids, foot + "_Geo", "Cube", [0, -0.02, 0.05], [0.13, 0.07, 0.24], look["shoes"])]),
        ]),
    ])


def model(name, look, infos_fn, enemy):
    ids = Ids()
    root_id = ids.new("root")
    # Props the records switch on and off, and the particles they start.
    hammer = [geo(ids, "Hammer", "Cube", [0, -0.08, 0.08], [0.05, 0.05, 0.28], [0.45, 0.3, 0.15, 1], active=False),
              geo(ids, "HammerHead", "Cube", [0, -0.08, 0.22], [0.14, 0.07, 0.07], [0.4, 0.4, 0.45, 1],
                  active=False)]
    right = list(hammer)
    if enemy:
        right.append(geo(ids, "Slipper", "Cube", [0, -0.1, 0.1], [0.1, 0.03, 0.28], [0.9, 0.3, 0.3, 1], active=False))
    else:
        right.append(geo(ids, "Wrench", "Cube", [0, -0.08, 0.1], [0.04, 0.04, 0.24], [0.6, 0.6, 0.65, 1],
                         active=False))
    look["handProps"] = {"Right": right}
    knob = accessory(ids, look["accessory"], look["accessoryColor"])
    knob.append(geo(ids, "AngryMark", "Cube", [0, 0.22, 0], [0.08, 0.2, 0.08], [1, 0.1, 0.1, 1], active=False))
    knob.append(geo(ids, "SweatDrop", "Sphere", [0.2, -0.05, 0.05], [0.06, 0.09, 0.06], [0.5, 0.8, 1, 1],
                    active=False))
    knob.append(particles(ids, "StarsFx", [0, 0.1, 0], [1, 0.95, 0.3, 1], [1, 0.8, 0.1, 0]))
    knob.append(particles(ids, "SteamFx", [0, 0.05, 0], [1, 0.3, 0.2, 1], [0.6, 0.6, 0.6, 0], count=16, speed=1.0))
    head_size = look["head"]
    head = bone(ids, "Head", [0, 0.1, 0], [
        geo(ids, "Head_Geo", "Sphere", [0, head_size * 0.5, 0], [head_size] * 3, look["skin"]),
        bone(ids, "Eyes", [0, head_size * 0.55, head_size * 0.45], [
            geo(ids, "Eye_L", "Sphere", [-0.065, 0, 0], [0.06, 0.07, 0.03], [0.05, 0.05, 0.05, 1]),
            geo(ids, "Eye_R", "Sphere", [0.065, 0, 0], [0.06, 0.07, 0.03], [0.05, 0.05, 0.05, 1])]),
        bone(ids, "HeadKnob", [0, head_size, 0], knob),
    ])
    chest_w, chest_h = look["chest"]
    chest = bone(ids, "Chest", [0, look["chestY"], 0], [
        geo(ids, "Chest_Geo", "Cube", [0, chest_h * 0.5, 0], [chest_w, chest_h, 0.26 * look["girth"]], look["shirt"]),
        bone(ids, "Neck", [0, chest_h, 0], [head]),
        limb(ids, "Left", -1, look, -0.27),
        limb(ids, "Right", 1, look, -0.27),
    ])
    hips_children = [
        geo(ids, "Pelvis_Geo", "Cube", [0, -0.02, 0], [chest_w * 0.9, 0.2, 0.24 * look["girth"]], look["pants"]),
        bone(ids, "Spine", [0, 0.08, 0], [chest]),
        leg(ids, "Left", -1, look),
        leg(ids, "Right", 1, look),
        particles(ids, "ConfettiFx", [0, 0.9, 0], [0.3, 0.8, 1, 1], [1, 0.4, 0.8, 0], count=40, speed=2.5, spread=50),
    ]
    if enemy:
        hips_children.append(particles(ids, "AngrySuperFx", [0, 0.2, 0], [1, 0.2, 0.1, 1], [1, 0.6, 0, 0],
                                       count=0, speed=0.8, looping=True, rate=20, life=0.6, spread=40))
        if look.get("skirt"):
            hips_children.append(geo(ids, "Skirt", "Cylinder", [0, -0.12, 0], [chest_w * 1.15, 0.14, 0.36],
                                     look["pants"]))
    hips = bone(ids, "Hips", [0, HIPS_Y, 0], hips_children)
    n = ids.byName
    fields = {
        "LeftHand": n["LeftHand"], "RightHand": n["RightHand"], "Hips": n["Hips"], "Eyes": n["Eyes"],
        "HeadKnob": n["HeadKnob"], "anim": root_id,
        "animationInfos": infos_fn(n),
        "BodyParts": [{"Part": 1, "Ren": n["Head_Geo"]}, {"Part": 2, "Ren": n["Chest_Geo"]},
                      {"Part": 3, "Ren": n["Pelvis_Geo"]}, {"Part": 4, "Ren": n["LeftFoot_Geo"]}],
    }
    if enemy:
        fields["angrySuperParticle"] = n["AngrySuperFx"]
    return {"root": {"id": root_id, "name": name, "components": [
        {"type": "Animator", "fields": {"controller": "Anims/Human/HumanController"}},
        {"type": "PlayerSkinPrefab", "fields": fields}, {"type": "ShadowCaster"}], "children": [hips]}}


# ---- timing records ----------------------------------------------------------------------------

def info(name, audios=(), particles=(), renderers=(), start_on=(), start_off=(), end_on=(), end_off=()):
    rec = {"clipName": CLIP_NAMES.index(name), "clip": "Anims/Human/" + name}
    if audios:
        rec["audios"] = [{"loop": loop, "time": t, "clip": c} for t, c, loop in audios]
    if particles:
        rec["particles"] = [{"time": t, "particle": p} for t, p in particles]
    if renderers:
        rec["renderers"] = list(renderers)
    for key, objs in (("startEnableObjs", start_on), ("startDisableObjs", start_off),
                      ("endEnableObjs", end_on), ("endDisableObjs", end_off)):
        if objs:
            rec[key] = list(objs)
    return rec



def common_infos(n):
    return [
        info("Idle"),
        info("Walk"),
        info("Run", audios=[(0.25, "footstep", True), (0.75, "footstep", True)]),
        info("Pick", audios=[(0.5, "tool_pick", False)]),
        info("Setup", audios=[(0.25, "hammer_fix", False), (0.75, "hammer_fix", False)],
             start_on=[n["Hammer"], n["HammerHead"]], end_off=[n["Hammer"], n["HammerHead"]]),
        info("HideStart", audios=[(0.2, "hide_rustle", False)]),
        info("HideEnd", audios=[(0.3, "hide_rustle", False)]),
        info("Win", audios=[(0.2, "laugh", False)], particles=[(0.25, n["ConfettiFx"])]),
        info("Fear", audios=[(0.1, "cry_sob", False)], start_on=[n["SweatDrop"]], end_off=[n["SweatDrop"]]),
        info("Beaten", audios=[(0.2, "punch", False), (0.45, "punch", False), (0.7, "cry_sob", False)],
             particles=[(0.2, n["StarsFx"])],
             renderers=[pulse(FACE, "_Invisible", [[0, 0], [0.25, 0.3], [0.5, 0], [0.75, 0.3], [1, 0]])]),
        info("DinhTrap", audios=[(0.1, "surprise_yelp", False)], particles=[(0.25, n["StarsFx"])],
             renderers=[flash(FACE, [0.8, 0.2, 0.1, 1]), flash(FACE, [0, 0, 0, 1], 0.8)],
             start_on=[n["SweatDrop"]], end_off=[n["SweatDrop"]]),
        info("DinhTrapSee", audios=[(0.15, "surprise_yelp", False)], particles=[(0.2, n["StarsFx"])]),
        info("Angry", audios=[(0.1, "angry_shout", False)], particles=[(0.2, n["SteamFx"])],
             renderers=[flash(FACE, [0.7, 0.05, 0.0, 1]), flash(FACE, [0, 0, 0, 1], 0.95)],
             start_on=[n["AngryMark"]], end_off=[n["AngryMark"]]),
        info("Fix", audios=[(0.15 + 0.1 * i, "hammer_fix", False) for i in range(0, 8, 2)],
             start_on=[n["Hammer"], n["HammerHead"]], end_off=[n["Hammer"], n["HammerHead"]]),
        info("Use", audios=[(0.3, "tool_pick", False)],
             renderers=[pulse(UPPER, "_IsFlicker", [[0, 0], [0.5, 1], [1, 0]])]),
    ]


def enemy_infos(n):
    infos = common_infos(n)
    infos.append(info("Punish", audios=[(0.17 * (i + 1), "punch", False) for i in range(4)],
                      start_on=[n["Slipper"]], end_off=[n["Slipper"]], particles=[(0.2, n["SteamFx"])]))
    # The pets' attacks on him: the attacker's own cry, then his yelp, with stars round his head.
    infos.append(info("BeatenByParrot",
                      audios=[(0.05, "parrot_squawk", False), (0.3, "surprise_yelp", False),
                              (0.6, "parrot_squawk", False)],
                      particles=[(0.3, n["StarsFx"])], start_on=[n["SweatDrop"]], end_off=[n["SweatDrop"]]))
    infos.append(info("BeatenByCat",
                      audios=[(0.05, "cat_hiss", False), (0.15, "surprise_yelp", False), (0.5, "cry_sob", False)],
                      particles=[(0.15, n["StarsFx"])],
                      renderers=[flash(FACE, [0.8, 0.2, 0.1, 1]), flash(FACE, [0, 0, 0, 1], 0.8)]))
    infos.append(info("BeatenByMonkey",
                      audios=[(0.05, "monkey_chatter", False), (0.3, "punch", False), (0.55, "monkey_chatter", False)],
                      particles=[(0.3, n["StarsFx"])], start_on=[n["SweatDrop"]], end_off=[n["SweatDrop"]]))
    infos.append(info("Happy", audios=[(0.1, "laugh", False)]))
    infos.append(info("Sleep", audios=[(0.3, "snore", False)]))
    return infos


def player_infos(n):
    infos = common_infos(n)
    # The player never holds the slipper; a punish on him is a shove with a shout.
    infos.append(info("Punish", audios=[(0.3, "punch", False)]))
    return infos


# ---- skins ---------------------------------------------------------------------------------------

SKIN = [1.0, 0.82, 0.66, 1]

PLAYERS = [  # the eleven Timmy skins: shirt, pants, hair/accessory
    ("Skin_Timmy_0", [0.2, 0.55, 0.95, 1], [0.25, 0.25, 0.4, 1], "cap", [0.9, 0.2, 0.2, 1]),
    ("Skin_Timmy_1", [0.95, 0.35, 0.3, 1], [0.2, 0.3, 0.6, 1], "beanie", [0.2, 0.7, 0.3, 1]),
    ("Skin_Timmy_2", [0.3, 0.8, 0.4, 1], [0.45, 0.3, 0.2, 1], "headphones", [0.15, 0.15, 0.15, 1]),
    ("Skin_Timmy_3", [1.0, 0.85, 0.2, 1], [0.2, 0.2, 0.2, 1], "crown", [1.0, 0.8, 0.1, 1]),
    ("Skin_Timmy_4", [0.6, 0.3, 0.8, 1], [0.3, 0.3, 0.3, 1], "tophat", [0.1, 0.1, 0.1, 1]),
    ("Skin_Timmy_5", [1.0, 0.6, 0.8, 1], [0.9, 0.9, 0.9, 1], "bow", [0.95, 0.3, 0.5, 1]),
    ("Skin_Timmy_6", [0.15, 0.15, 0.15, 1], [0.5, 0.1, 0.1, 1], "horns", [0.9, 0.1, 0.1, 1]),
    ("Skin_Timmy_7", [0.95, 0.95, 0.95, 1], [0.7, 0.8, 0.95, 1], "halo", [1.0, 0.95, 0.5, 1]),
    ("Skin_Timmy_8", [0.7, 0.45, 0.25, 1], [0.3, 0.45, 0.7, 1], "cowboy", [0.55, 0.35, 0.2, 1]),
    ("Skin_Timmy_9", [0.4, 0.9, 0.9, 1], [0.3, 0.3, 0.35, 1], "antenna", [0.3, 1.0, 0.3, 1]),
    ("Skin_Timmy_10", [1.0, 0.5, 0.1, 1], [0.15, 0.3, 0.15, 1], "none", [0, 0, 0, 1]),
]


def player_look(shirt, pants, acc, acc_color):
    return {"skin": SKIN, "shirt": shirt, "pants": pants, "shoes": [0.9, 0.9, 0.9, 1], "accessory": acc,
            "accessoryColor": acc_color, "head": 0.36, "chest": (0.36, 0.36), "chestY": 0.06, "girth": 1.0,
            "shoulder": 0.24, "shoulderY": 0.32}


def enemy_looks():
    boss = {"skin": [0.95, 0.75, 0.6, 1], "shirt": [0.85, 0.85, 0.8, 1], "pants": [0.3, 0.25, 0.2, 1],
            "shoes": [0.2, 0.15, 0.1, 1], "accessory": "bald", "accessoryColor": [0.25, 0.2, 0.15, 1], "head": 0.4,
            "chest": (0.56, 0.5), "chestY": 0.06, "girth": 1.5, "shoulder": 0.33, "shoulderY": 0.44}
    ba_beo = {"skin": [0.98, 0.8, 0.7, 1], "shirt": [0.8, 0.3, 0.5, 1], "pants": [0.55, 0.2, 0.35, 1],
              "shoes": [0.3, 0.1, 0.15, 1], "accessory": "hair_bun", "accessoryColor": [0.15, 0.1, 0.08, 1],
              "head": 0.38, "chest": (0.54, 0.46), "chestY": 0.06, "girth": 1.6, "shoulder": 0.31,
              "shoulderY": 0.4, "skirt": True}
    return [("Skin_Boss_0", boss), ("Skin_Ba_Beo", ba_beo)]


# The trail's prints: one left and one right per half metre along the path, scrolled by the trail itself.
FOOTPRINT = {"shader": "Unlit", "transparent": True, "_MainTex": "footprint", "_MainTex_ST": [2, 1, 0, 0]}


def footstep(name, color):
    return {"root": {"id": 1, "name": name, "components": [
        {"type": "LineRenderer", "fields": {"startWidth": 0.25, "endWidth": 0.25, "startColor": r3(color),
                                            "endColor": r3(color[:3] + [0.3]), "material": FOOTPRINT}},
        {"type": "FootStepPathRenderer", "fields": {"line": 1}}]}}


def write_catalogue(skins):
    """Updates the catalogue members this script owns and keeps every other member as authored."""
    rel = "Managers/GameAssetsManager.json"
    path = os.path.join(RES, rel)
    doc = {"root": {"id": 1, "name": "GameAssetsManager", "components": [{"type": "GameAssetsManager", "fields": {}}]}}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
    fields = next(c for c in doc["root"]["components"] if c["type"] == "GameAssetsManager").setdefault("fields", {})
    # Models listed by hand (the pets, the dog, the camera) stay, after the generated humans.
    owned = ["Skins/" + s for s in skins]
    kept = [e for e in fields.get("Skins", []) if not isinstance(e, dict) or e.get("asset") not in owned]
    fields["Skins"] = [{"asset": a} for a in owned] + kept
    fields.setdefault("ActiveSkinPlayer", [{"SkinId": 6000 + i, "SkinName": "Timmy %d" % i} for i in range(11)])
    for name in ("EnemyTriggerDefault", "EnemyFixDefault", "PlayerSetupHigh", "PlayerSetupLow", "PlayerPickHigh",
                 "PlayerPickLow"):
        fields["anim_" + name] = "Anims/Defaults/" + name
    fields["footStep"] = {"asset": "Skins/FX/FootStep"}
    fields["footStepEnemy"] = {"asset": "Skins/FX/FootStepEnemy"}
    write(rel, doc)


def main():
    clips = human_clips()
    for name, c in clips.items():
        write("Anims/Human/%s.json" % name, c)
    write("Anims/Human/HumanController.json", controller("Anims/Human"))
    for name, c in default_clips(clips).items():
        write("Anims/Defaults/%s.json" % name, c)
    skins = []
    for name, shirt, pants, acc, acc_color in PLAYERS:
        write("Skins/%s.json" % name, model(name, player_look(shirt, pants, acc, acc_color), player_infos, False))
        skins.append(name)
    for name, look in enemy_looks():
        write("Skins/%s.json" % name, model(name, look, enemy_infos, True))
        skins.append(name)
    for rel, doc in animals.build():
        write(rel, doc)
    write("Skins/FX/FootStep.json", footstep("FootStep", [1.0, 1.0, 1.0, 0.9]))
    write("Skins/FX/FootStepEnemy.json", footstep("FootStepEnemy", [1.0, 0.35, 0.3, 0.9]))
    write_catalogue(skins)
    for rel in STALE:
        print("skingen: %s is not what the generator writes; run tools/skingen/skingen.py" % rel)
    return 1 if STALE else 0


if __name__ == "__main__":
    sys.exit(main())
