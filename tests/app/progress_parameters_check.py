#!/usr/bin/env python3
"""A therapist run on the default content: every analytics event that reaches the app backend carries
the game-progress parameters, except the events the game sends without them by design; "LevelIndex"
and "LevelTag" appear only once the main scene runs a level session.

Usage: progress_parameters_check.py THERAPIST_BINARY
"""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

PROGRESS = ("TriggerAction", "LevelIndex", "PrevOppLevelIndex", "LevelTag")
# Sent without the game-progress parameters by design.
WITHOUT = {"ConfigTag", "RC_ResponseTime", "CountryObtained", "VS_MGS_NoMinigame_Exception",
           "AD_INT_REQ_ERROR", "AD_REW_REQ_ERROR", "AD_BANNER_REQ_ERROR", "AD_INT_SHOW_ERROR",
           "AD_REW_SHOW_ERROR", "AD_BANNER_REQ_FILLED", "ad_impression", "custom_ad_impression"}


def main() -> int:
    binary = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        events = Path(tmp) / "events.jsonl"
        run = subprocess.run([binary, "--levels", "3", "--data-dir", tmp, "--events", str(events), "-q"],
                             capture_output=True, text=True, timeout=600)
        if run.returncode != 0:
            print(run.stdout, run.stderr)
            print("the run failed")
            return 1
        records = [json.loads(line) for line in events.read_text().splitlines()]
    sent = [r for r in records if r["sdk"] == "app_backend" and r["call"] == "logEvent"]
    level_started = False
    traced = 0
    for r in sent:
        name, params = r["name"], r["params"]
        level_started = level_started or name == "GD_LevelStart"
        present = [k for k in PROGRESS if k in params]
        if name in WITHOUT or name.startswith("TL_conv_est_"):
            if "PrevOppLevelIndex" in present or "TriggerAction" in present:
                failures.append(f"{name} (seq {r['seq']}) carries game-progress parameters: {present}")
            continue
        traced += 1
        # "TriggerAction" is left out only after a touch-down over no element; the scripted player
        # taps elements, so it is always there.
        expected = ["TriggerAction", "PrevOppLevelIndex"] + (["LevelIndex", "LevelTag"] if level_started else [])
        missing = [k for k in expected if k not in params]
        extra = [] if level_started else [k for k in ("LevelIndex", "LevelTag") if k in params]
        if missing or extra:
            failures.append(f"{name} (seq {r['seq']}): missing {missing}, before the main scene {extra}")
        for key in ("LevelIndex", "PrevOppLevelIndex"):
            if key in params and not str(params[key]).lstrip("-").isdigit():
                failures.append(f"{name} (seq {r['seq']}): {key} = {params[key]!r} is not a whole number")
    if traced < 10:
        failures.append(f"only {traced} traced events were sent")
    for f in failures:
        print("FAIL:", f)
    print(f"traced events checked: {traced}, failures: {len(failures)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
