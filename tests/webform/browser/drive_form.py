# Drives web entry form pages in headless Chromium through chromium-driver, as a participant:
# fills the fields, clicks the first team of every game it may pick (First Four first), then
# submits, generates the bracket code, or tries a game beyond the limit. Every dialog a page
# opens is recorded instead of shown. Prints one JSON record, or with --pages one per page.
# The clicks are real pointer clicks; each run of them goes to the driver as one sequence, so a
# bracket costs a few round trips, not two per game.
#
#   drive_form.py URL submit|generate|limit NAME EMAIL TIEBREAKER INFO...
#   drive_form.py --pages PAGES.json NAME EMAIL TIEBREAKER INFO...
#       PAGES.json: [{"url": ..., "action": "submit"|"generate", "name": NAME of this page}, ...]
#       Many pages in one browser; each page's games are picked by one script that clicks the
#       same slots, to spare a round trip per click.
#
# HV_DRIVER_WAIT_SECONDS bounds each wait on the browser (a hung browser, not a slow one).
import json
import os
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

RECORD_DIALOGS = ("window.hvDialogs = [];"
                  "window.alert = window.confirm = window.prompt = function (m) {"
                  " window.hvDialogs.push(String(m)); return true; };")

WAIT = int(os.environ.get("HV_DRIVER_WAIT_SECONDS", "240"))


def start_driver():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--disable-background-networking", "--no-first-run", "--window-size=1400,3000"):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    driver.set_page_load_timeout(WAIT)
    driver.set_script_timeout(WAIT)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_DIALOGS})
    return driver


PICK_ALL = """
var games = [];
for (var g = 64; g <= 67; g++) games.push(g);
for (var g = 1; g <= 63; g++) games.push(g);
games.forEach(function (g) {
  if (document.querySelector('#game' + g + ' .pickable')) document.getElementById('g' + g + 't0').click();
});
"""


def drive(driver, url, action, name, email, tie, infos, scripted=False):
    driver.get(url)
    WebDriverWait(driver, WAIT).until(lambda d: d.find_elements(By.ID, "game1"))

    def fill(field, value):
        found = driver.find_elements(By.NAME, field)
        if found:
            found[0].clear()
            found[0].send_keys(value)

    fill("field0", name)
    fill("field1", email)
    fill("confirmEmail", email)
    for index, value in enumerate(infos):
        fill("field%d" % (index + 2), value)
    fill("tiebreaker", tie)

    def click(slots):
        # The bracket is drawn anew, in place, after every pick: each slot is clicked where it
        # lies, all of the window in view. A slot that may not be picked yet ignores its click.
        centres = driver.execute_script(
            "return arguments[0].map(function (id) {"
            "  var box = document.getElementById(id).getBoundingClientRect();"
            "  return [Math.floor(box.left + box.width / 2), Math.floor(box.top + box.height / 2)]; });",
            slots)
        clicks = ActionBuilder(driver, duration=0)
        for x, y in centres:
            clicks.pointer_action.move_to_location(x, y).click()
        clicks.perform()

    def first_teams(games):
        return ["g%dt0" % game for game in games]

    if action == "limit":
        click(first_teams(list(range(64, 68)) + list(range(1, 33))))
        before = driver.execute_script("return hvPicksText();")
        pickable = driver.execute_script(
            "return document.querySelectorAll('#game33 .pickable, #game48 .pickable, #game63 .pickable').length;")
        click(first_teams((33, 48, 63)))
        return {"before": before, "after": driver.execute_script("return hvPicksText();"),
                "pickableBeyondLimit": pickable}

    if scripted:
        driver.execute_script(PICK_ALL)
        picks = driver.execute_script("return hvPicksText();")
        cleared = []
    else:
        click(first_teams(list(range(64, 68)) + list(range(1, 64))))
        # A changed pick clears the later picks it fed.
        picks = driver.execute_script("return hvPicksText();")
        click(["g1t1"])
        cleared = driver.execute_script("return [hvWinner[1], hvWinner[33], hvWinner[49], hvWinner[63]];")
        click(["g1t0"] + first_teams((33, 49, 57, 61, 63)))
    result = {"picks": driver.execute_script("return hvPicksText();"), "firstPicks": picks,
              "cleared": cleared, "title": driver.title,
              "bracketText": driver.execute_script("return document.getElementById('bracket').textContent;"),
              "pageText": driver.execute_script("return document.body.innerText;")}
    if action == "generate":
        driver.find_element(By.ID, "generate").click()
        result["code"] = driver.find_element(By.ID, "bracketCode").get_attribute("value")
        result["dialogs"] = driver.execute_script("return window.hvDialogs;")
    else:
        result["dialogs"] = driver.execute_script("return window.hvDialogs;")
        start = driver.current_url
        driver.find_element(By.ID, "submit2").click()
        WebDriverWait(driver, WAIT).until(lambda d: d.current_url != start)
        result["landed"] = driver.current_url
    return result


if sys.argv[1] == "--pages":
    with open(sys.argv[2]) as listing:
        pages = json.load(listing)
    name, email, tie = sys.argv[3:6]
    infos = sys.argv[6:]
    driver = start_driver()
    try:
        results = [dict(drive(driver, page["url"], page["action"], page.get("name", name), email, tie, infos,
                              scripted=True),
                        url=page["url"])
                   for page in pages]
    finally:
        driver.quit()
    print(json.dumps(results))
else:
    url, action, name, email, tie = sys.argv[1:6]
    driver = start_driver()
    try:
        result = drive(driver, url, action, name, email, tie, sys.argv[6:])
    finally:
        driver.quit()
    print(json.dumps(result))
