# Drives a web entry form page in headless Chromium through chromium-driver, as a participant:
# fills the fields, clicks the first team of every game it may pick (First Four first), then
# submits, generates the bracket code, or tries a game beyond the limit. Prints one JSON record.
#
#   drive_form.py URL submit|generate|limit NAME EMAIL TIEBREAKER INFO...
import json
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

url, action, name, email, tie = sys.argv[1:6]
infos = sys.argv[6:]

options = webdriver.ChromeOptions()
options.binary_location = "/usr/bin/chromium"
for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--disable-background-networking", "--no-first-run", "--window-size=1400,2400"):
    options.add_argument(argument)
driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
driver.set_page_load_timeout(60)
result = {}
try:
    driver.get(url)
    WebDriverWait(driver, 30).until(lambda d: d.find_elements(By.ID, "game1"))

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

    def click(game):
        # The bracket is drawn anew after every pick: find the slot each time.
        driver.find_element(By.ID, "g%dt0" % game).click()

    if action == "limit":
        for game in list(range(64, 68)) + list(range(1, 33)):
            click(game)
        before = driver.execute_script("return hvPicksText();")
        pickable = driver.execute_script(
            "return document.querySelectorAll('#game33 .pickable, #game48 .pickable, #game63 .pickable').length;")
        for game in (33, 48, 63):
            click(game)
        result = {"before": before, "after": driver.execute_script("return hvPicksText();"),
                  "pickableBeyondLimit": pickable}
    else:
        for game in list(range(64, 68)) + list(range(1, 64)):
            if driver.find_elements(By.CSS_SELECTOR, "#game%d .pickable" % game):
                click(game)
        # A changed pick clears the later picks it fed.
        picks = driver.execute_script("return hvPicksText();")
        driver.find_element(By.ID, "g1t1").click()
        cleared = driver.execute_script("return [hvWinner[1], hvWinner[33], hvWinner[49], hvWinner[63]];")
        driver.find_element(By.ID, "g1t0").click()
        for game in (33, 49, 57, 61, 63):
            click(game)
        result = {"picks": driver.execute_script("return hvPicksText();"), "firstPicks": picks,
                  "cleared": cleared}
        if action == "generate":
            driver.find_element(By.ID, "generate").click()
            result["code"] = driver.find_element(By.ID, "bracketCode").get_attribute("value")
        else:
            start = driver.current_url
            driver.find_element(By.ID, "submit2").click()
            WebDriverWait(driver, 30).until(lambda d: d.current_url != start)
            result["landed"] = driver.current_url
finally:
    driver.quit()
print(json.dumps(result))
