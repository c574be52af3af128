"""Builders shared by the skin generator's rigs: scene nodes, materials, particles, clips and the
animator controller every character carries. Pure functions of their arguments, so the generator's
output stays byte for byte the same from run to run."""

# Every member of the action layer, in value order (the states are named after them).
CLIP_NAMES = [
    "Angry", "Fix", "Fixed", "Fixing", "Idle", "Pick", "Pointing", "Punish", "Ready", "Run", "Setup", "Trigger",
    "TriggerEnd", "Use", "Wait", "Walk", "Win", "TriggerCamera", "DinhTrap", "Beaten", "DinhTrapSee", "Fear", "Sua",
    "DanhHoi", "Sleep", "Empty", "HideStart", "HideEnd", "Happy", "CryRun", "BeatenByCat", "BeatenByParrot",
    "BeatenByMonkey", "SkinPose", "DogCanPlayer",
]


def r3(v):
    return [round(float(x), 4) for x in v]


def clip(name, length, tracks, loop=False):
    return {"name": name, "length": length, "loop": loop, "tracks": tracks}


def controller(folder):
    """The animator of a rig whose own clips live in `folder` (Idle, Walk and Run drive locomotion)."""
    clips = {}
    for n in CLIP_NAMES:
        if n == "Empty":
            continue
        # The real motions of the locomotion placeholders; action placeholders are still poses that
        # skins override by name.
        clips[n] = folder + "/" + n if n in ("Idle", "Walk", "Run") else {"name": n, "length": 1.0, "tracks": []}
    states = [{"name": "Empty"}]
    for n in CLIP_NAMES:
        if n == "Empty":
            continue
        s = {"name": n, "clip": n}
        if n == "Setup":
            s["speedParameter"] = "SetupClipSpeed"
        states.append(s)
    return {
        "parameters": {"Movement": 0, "SetupClipSpeed": 1},
        "clips": clips,
        "layers": [
            {"name": "Base Layer", "defaultState": "Locomotion", "states": [
                {"name": "Locomotion", "blend": {"parameter": "Movement", "motions": [
                    {"threshold": 0, "clip": "Idle"}, {"threshold": 1.3, "clip": "Walk"},
                    {"threshold": 2, "clip": "Run"}]}}]},
            {"name": "Action", "weight": 1, "defaultState": "Empty", "states": states},
        ],
    }


class Ids:
    def __init__(self):
        self.next = 1
        self.byName = {}

    def new(self, name):
        i = self.next
        self.next += 1
        self.byName[name] = i
        return i


def mat(color, emission=None):
    m = {"shader": "Lit", "_Color": r3(color)}
    if emission:
        m["_EmissionColor"] = r3(emission)
    return m


def geo(ids, name, prim, pos, scale, color, rotation=None, active=True, emission=None):
    node = {"id": ids.new(name), "name": name, "position": r3(pos), "scale": r3(scale),
            "components": [{"type": "MeshFilter", "fields": {"primitive": prim}},
                           {"type": "MeshRenderer", "fields": {"materials": [mat(color, emission)]}}]}
    if rotation:
        node["rotation"] = r3(rotation)
    if not active:
        node["active"] = False
    return node


def bone(ids, name, pos, children):
    return {"id": ids.new(name), "name": name, "position": r3(pos), "children": children}


def particles(ids, name, pos, start, end, count=24, speed=1.5, looping=False, rate=0.0, life=0.8, spread=60):
    return {"id": ids.new(name), "name": name, "position": r3(pos), "components": [{"type": "ParticleSystem", "fields": {
        "duration": 1.0, "looping": looping, "playOnAwake": False, "startLifetime": life, "startSpeed": speed,
        "startSize": 0.12, "endSize": 0.03, "startColor": r3(start), "endColor": r3(end), "burstCount": count,
        "emissionRate": rate, "spreadAngle": spread}}]}


def flash(part, color, delay=0.0):
    return {"ModType": 1, "renderer": part, "MaterialIndex": 0, "AttributeName": "_EmissionColor",
            "delayNormalize": delay, "ColorSet": r3(color)}


def pulse(part, attribute, keys, delay=0.0):
    return {"ModType": 0, "renderer": part, "MaterialIndex": 0, "AttributeName": attribute,
            "delayNormalize": delay, "AttributeCurve": [[t, v] for t, v in keys]}


FACE, UPPER = 1, 2
