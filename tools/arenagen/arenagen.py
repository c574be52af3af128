#!/usr/bin/env python3
"""Writes the arena scene and its two result popups; run scripts/convert-content.sh after it.

    python3 tools/arenagen/arenagen.py                  writes into assets/
    python3 tools/arenagen/arenagen.py --assets DIR     writes into another assets folder (a staging
                                                        copy, before the content converter runs)
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = sys.argv[sys.argv.index("--assets") + 1] if "--assets" in sys.argv[1:] else os.path.join(ROOT, "assets")


def rect(amin, amax, pos, size):
    return {"type": "RectTransform",
            "fields": {"anchorMin": amin, "anchorMax": amax, "anchoredPosition": pos, "sizeDelta": size}}


def text(oid, value, size, pos, amin=(0.5, 0.5), amax=(0.5, 0.5), box=(600, 90), color=(1, 1, 1, 1)):
    return {"id": oid, "name": oid, "components": [
        rect(list(amin), list(amax), list(pos), list(box)),
        {"type": "Text", "fields": {"text": value, "fontSize": size, "color": list(color), "alignment": 4,
                                    "bold": True}}]}


def button(oid, label, pos, size, color, amin=(0.5, 0.5), amax=(0.5, 0.5), kind="Button"):
    return {"id": oid, "name": oid, "components": [
        rect(list(amin), list(amax), list(pos), list(size)),
        {"type": "Image", "fields": {"color": list(color), "raycastTarget": True}},
        {"type": kind, "fields": {}}],
        "children": [text(oid + "Text", label, 40, (0, 0), box=size)]}


def solid(oid, pos, scale, color, extra=()):
    return {"id": oid, "name": oid, "position": pos, "scale": scale, "components": [
        {"type": "MeshFilter", "fields": {"primitive": "Cube"}},
        {"type": "MeshRenderer", "fields": {"materials": [{"shader": "Lit", "_Color": color}]}}] + list(extra)}


def character(oid, kind, skin, pos, rot, trigger):
    comps = [{"type": "NavMeshAgent", "fields": {"speed": 2.0, "angularSpeed": 720.0, "acceleration": 16.0,
                                                 "stoppingDistance": 0.3, "radius": 0.3, "height": 1.8}},
             {"type": "BaseStateMachine"}]
    if trigger:
        comps += [{"type": "Rigidbody", "fields": {"isKinematic": True, "useGravity": False}},
                  {"type": "SphereCollider", "fields": {"isTrigger": True, "center": [0, 0.6, 0], "radius": 0.55}}]
    else:
        comps += [{"type": "CapsuleCollider", "fields": {"center": [0, 0.9, 0], "radius": 0.3, "height": 1.8}}]
    comps.append({"type": kind, "fields": {"skinID": skin, "col": oid, "stateMachine": oid, "Agent": oid,
                                           "disableFootstep": True, "walkSpeed": 1.3, "runSpeed": 2.5,
                                           "fastRunSpeed": 4.0}})
    return {"id": oid, "name": oid, "position": pos, "rotation": [0, rot, 0], "components": comps}


def scene():
    # The round in thirds, each with its own tune and quicker chasers (and a quicker dash, to keep
    # the escape fair); the first stage starts with the round.
    stages = [{"time": 0, "speed": 1.0, "music": "OperaKingStage1"},
              {"time": 7, "speed": 1.25, "music": "OperaKingStage2"},
              {"time": 14, "speed": 1.5, "music": "OperaKingStage3"}]
    manager = {"type": "OperaKingGameManager", "fields": {
        "states": stages, "PlayTime": 20.0, "CoinReward": 500, "arenaFloor": "floor",
        "maxZ": 4, "minZ": -4, "maxX": 4, "minX": -4, "enemy": "enemy", "dog": "dog", "player": "player",
        "timePrgress": "timeBar", "txtCoin": "txtCoin"}}
    canvas = {"id": "canvas", "name": "Canvas", "components": [
        {"type": "Canvas", "fields": {"referenceResolution": [720, 1280], "matchWidthOrHeight": 0.5}}],
        "children": [
            # The whole arena is the move button, behind everything else, so a hold anywhere dashes.
            button("btnMove", "HOLD TO DASH", (0, 120), (0, -240), (1, 1, 1, 0.04), (0, 0), (1, 1), "CustomButton"),
            {"id": "timeBack", "name": "timeBack", "components": [
                rect([0.5, 1], [0.5, 1], [0, -80], [560, 36]),
                {"type": "Image", "fields": {"color": [0, 0, 0, 0.5]}}]},
            {"id": "timeBar", "name": "timeBar", "components": [
                rect([0.5, 1], [0.5, 1], [0, -80], [560, 36]),
                {"type": "Image", "fields": {"color": [1, 0.8, 0.2, 1], "type": 3, "fillMethod": 0,
                                             "fillAmount": 0}}]},
            text("txtCoin", "0", 52, (0, -150), (0.5, 1), (0.5, 1), color=(1, 0.9, 0.3, 1)),
            button("btnSetting", "II", (-70, -80), (90, 90), (0.2, 0.2, 0.3, 0.9), (1, 1), (1, 1)),
            button("btnStart", "START", (0, -300), (360, 120), (0.25, 0.7, 0.3, 1)),
            text("hint", "Survive 20 s - hold to dash, each dash flips your spin", 28, (0, -420), box=(700, 60)),
        ]}
    objects = [
        {"id": "camera", "name": "UICamera", "tag": "MainCamera", "position": [0, 14, -9.5], "rotation": [55, 0, 0],
         "components": [{"type": "Camera", "fields": {"backgroundColor": [0.2, 0.12, 0.25, 1], "fieldOfView": 50}}]},
        {"name": "Light", "rotation": [50, -30, 0], "components": [{"type": "Light"}]},
        {"name": "Pool", "components": [{"type": "ObjectPoolManager"}]},
        solid("floor", [0, -0.05, 0], [9.2, 0.1, 9.2], [0.55, 0.45, 0.6, 1], [{"type": "BoxCollider"}]),
        solid("edgeN", [0, 0.1, 4.7], [9.6, 0.2, 0.2], [0.9, 0.75, 0.3, 1]),
        solid("edgeS", [0, 0.1, -4.7], [9.6, 0.2, 0.2], [0.9, 0.75, 0.3, 1]),
        solid("edgeE", [4.7, 0.1, 0], [0.2, 0.2, 9.6], [0.9, 0.75, 0.3, 1]),
        solid("edgeW", [-4.7, 0.1, 0], [0.2, 0.2, 9.6], [0.9, 0.75, 0.3, 1]),
        character("player", "OperaKingPlayerController", 6000, [0, 0, 0], 0, False),
        character("enemy", "OperaKingEnemyController", 7000, [-3, 0, 3], 135, True),
        character("dog", "OperaKingEnemyController", 6500, [3, 0, 3], 225, True),
        {"name": "GameManager", "components": [manager]},
        canvas,
        {"name": "Scene", "components": [{"type": "OperaKingGameScene", "fields": {
            "CameraUI": "camera", "sceneName": "OperaKingGameScene", "btnSetting": "btnSetting",
            "btnStart": "btnStart", "btnMove": "btnMove"}}]},
    ]
    return {"format": 2, "objects": objects}


def popup(name, win):
    title = "YOU SURVIVED!" if win else "CAUGHT!"
    return {"format": 2, "root": {"id": "root", "name": name, "active": False, "components": [
        rect([0, 0], [1, 1], [0, 0], [0, 0]),
        {"type": "CanvasGroup", "fields": {}},
        {"type": "Animator", "fields": {"controller": "Popups/Anims/PopupAnimator", "unscaledTime": True}},
        {"type": "OperaKingEndPopup", "fields": {"popupID": name, "isPopupGameWin": True, "isWin": win,
                                                 "txtCoin": "txtCoin", "btnContinue": "btnContinue"}}],
        "children": [
            {"id": "backdrop", "name": "Backdrop", "components": [
                rect([0, 0], [1, 1], [0, 0], [0, 0]),
                {"type": "Image", "fields": {"color": [0, 0, 0, 0.6], "raycastTarget": True}}]},
            {"id": "panel", "name": "Panel", "components": [
                rect([0.5, 0.5], [0.5, 0.5], [0, 0], [600, 520]),
                {"type": "Image", "fields": {"color": [0.25, 0.6, 0.3, 1] if win else [0.6, 0.22, 0.22, 1]}}],
             "children": [text("title", title, 60, (0, 160)),
                          text("txtCoin", "+0", 72, (0, 20), color=(1, 0.9, 0.3, 1)),
                          button("btnContinue", "CONTINUE", (0, -170), (340, 110), (0.95, 0.75, 0.2, 1))]}]}}


def write(rel, data):
    path = os.path.join(ASSETS, rel)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    write("scenes/OperaKingGameScene.json", scene())
    write("Resources/Popups/PopupOperaKingWin.json", popup("PopupOperaKingWin", True))
    write("Resources/Popups/PopupOperaKingLose.json", popup("PopupOperaKingLose", False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
