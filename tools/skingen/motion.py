"""Keyframe helpers for the non-humanoid rigs. A rig's clips are written against its rest pose (read
from the built model), so every key is an offset from where the bone stands at rest: a clip that
ends on zero offsets hands the body back exactly as it found it."""
from parts import r3


def rest_pose(children, prefix=""):
    """Bone name -> path below the skin root and its rest position, rotation and scale."""
    out = {}
    for node in children:
        path = prefix + node["name"]
        assert node["name"] not in out, "bone names must be unique within a rig: " + node["name"]
        out[node["name"]] = {"path": path, "localPosition": node.get("position", [0, 0, 0]),
                             "localRotation": node.get("rotation", [0, 0, 0]),
                             "localScale": node.get("scale", [1, 1, 1])}
        out.update(rest_pose(node.get("children", []), path + "/"))
    return out


def vec(d):
    return [float(d), float(d), float(d)] if isinstance(d, (int, float)) else list(d)


class Motion:
    """Builds tracks for one rig; keys are (time, offset) with offsets added to the rest value
    (rotations in Euler degrees, positions in metres) or, for `grow`, factors of the rest scale."""

    def __init__(self, rest):
        self.rest = rest

    def _track(self, name, prop, keys, combine):
        r = self.rest[name]
        return {"path": r["path"], "property": prop,
                "keys": [[round(t, 4), r3(combine(r[prop], vec(d)))] for t, d in keys]}

    def turn(self, name, keys):
        return self._track(name, "localRotation", keys, lambda a, d: [x + y for x, y in zip(a, d)])

    def move(self, name, keys):
        return self._track(name, "localPosition", keys, lambda a, d: [x + y for x, y in zip(a, d)])

    def grow(self, name, keys):
        return self._track(name, "localScale", keys, lambda a, d: [x * y for x, y in zip(a, d)])

    def size(self, name, keys):
        """Absolute scales (a lamp that is hidden at rest)."""
        return self._track(name, "localScale", keys, lambda a, d: d)

    def wave(self, name, length, amp, shift=0, cycles=1, kind="turn", base=(0, 0, 0)):
        """A looping sway of `amp` (a vector) about `base`, `cycles` times over `length`, starting a
        quarter cycle later for each step of `shift` (2 is the opposite phase)."""
        pattern = [0, 1, 0, -1]
        steps = 4 * cycles
        keys = []
        for i in range(steps + 1):
            s = pattern[(i + shift) % 4]
            keys.append((length * i / steps, [b + a * s for a, b in zip(vec(amp), base)]))
        return getattr(self, kind)(name, keys)

    def hold(self, name, offset, length, kind="turn"):
        return getattr(self, kind)(name, [(0, offset), (length, offset)])

    def pose(self, name, offset, length, fade=0.25, kind="turn"):
        """Into a pose, held, and back to rest by the end."""
        zero = [0, 0, 0] if kind != "grow" else [1, 1, 1]
        return getattr(self, kind)(name, [(0, zero), (fade, offset), (length - fade, offset), (length, zero)])


def complete_locomotion(clips, rest, names):
    """The locomotion clips show whenever no action plays, so they must set every bone property any
    clip of the rig moves: otherwise an action's last pose would stick once it fades out."""
    used = set()
    for c in clips.values():
        for t in c["tracks"]:
            used.add((t["path"], t["property"]))
    by_path = {r["path"]: r for r in rest.values()}
    for name in names:
        c = clips[name]
        have = {(t["path"], t["property"]) for t in c["tracks"]}
        for path, prop in sorted(used - have):
            value = r3(by_path[path][prop])
            c["tracks"].append({"path": path, "property": prop, "keys": [[0, value], [c["length"], value]]})
