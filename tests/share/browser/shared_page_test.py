#!/usr/bin/env python3
"""The shared player view in a real, headless Chromium.

Starts the program sharing a system on the loopback address (the driver given
as the first argument), opens the page with its token at a phone's size and
checks that the picture shows exactly the revealed nodes, that a node revealed
in the program appears without a reload, that the page comes back by itself
with the current picture when its connection drops, that it says the address
no longer works and stops trying once sharing stops or starts anew, and that
the page without the token shows nothing of the system.
"""
import json
import re
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

STATUS = "return document.getElementById('status').textContent"
SAYS = "return document.getElementById('status').dataset[arguments[0]]"
# Counts the page's attempts to open its live connection from here on.
COUNT_ATTEMPTS = """
    window.attempts = 0;
    const Original = window.WebSocket;
    window.WebSocket = function (url) { window.attempts++; return new Original(url); };"""
LABELS = "return Array.from(document.querySelectorAll('#picture svg text'))" \
         ".map(t => t.textContent.trim())"


def labels_of(numbers):
    return sorted('(%d)' % n for n in numbers)


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ('--headless=new', '--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage',
                 '--window-size=390,844', '--no-first-run', '--disable-extensions',
                 '--disable-background-networking', '--disable-component-update',
                 '--disable-sync', '--user-data-dir=' + profile):
        options.add_argument(flag)
    return webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)


def wait_for(chrome, condition, seconds):
    """Whether `condition` held within `seconds`, looked at every 50 ms."""
    try:
        WebDriverWait(chrome, seconds, poll_frequency=0.05).until(condition)
        return True
    except Exception:
        return False


def main(driver_path):
    program = subprocess.Popen([driver_path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               text=True, bufsize=1)
    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)
            print('FAIL: ' + message)

    try:
        state = json.loads(program.stdout.readline())
        url = state['url']
        check(state['shown'] and state['hidden'], 'a system partly revealed to start with')
        with tempfile.TemporaryDirectory() as profile:
            chrome = browser(profile)
            try:
                chrome.set_page_load_timeout(20)
                chrome.get(url)
                wait = WebDriverWait(chrome, 10)
                wait.until(lambda c: c.execute_script(LABELS))
                shown = sorted(chrome.execute_script(LABELS))
                check(shown == labels_of(state['shown']),
                      'the page shows the revealed nodes: %s, not %s'
                      % (labels_of(state['shown']), shown))
                source = chrome.page_source
                for label in labels_of(state['hidden']):
                    check(label not in source, 'hidden node %s in the page' % label)

                # A reveal in the program reaches the open page without a reload.
                chrome.execute_script("""
                    window.stillTheSamePage = true;
                    window.changedAt = 0;
                    new MutationObserver(() => {
                        window.changedAt = performance.timeOrigin + performance.now();
                    }).observe(document.getElementById('picture'), {childList: true});""")
                program.stdin.write('reveal\n')
                program.stdin.flush()
                state = json.loads(program.stdout.readline())
                try:
                    WebDriverWait(chrome, 5).until(
                        lambda c: sorted(c.execute_script(LABELS)) == labels_of(state['shown']))
                except Exception:
                    pass
                check(sorted(chrome.execute_script(LABELS)) == labels_of(state['shown']),
                      'the newly revealed node shows without a reload')
                check(chrome.execute_script('return window.stillTheSamePage === true'),
                      'the page was not reloaded')
                changed_at = chrome.execute_script('return window.changedAt')
                if changed_at:
                    print('push latency from the reveal to the page: %.1f ms'
                          % (changed_at - state['revealedAtMs']))

                def command(line):
                    program.stdin.write(line + '\n')
                    program.stdin.flush()
                    return json.loads(program.stdout.readline())

                def shows(state):
                    return lambda c: sorted(c.execute_script(LABELS)) == labels_of(state['shown'])

                def says(name):
                    return lambda c: c.execute_script(STATUS) == c.execute_script(SAYS, name)

                # The network drops the connection: the page says it reconnects, and
                # comes back with what was revealed meanwhile, without a reload.
                command('drop')
                check(wait_for(chrome, says('reconnecting'), 5),
                      'the page says it reconnects after a drop')
                state = command('reveal')
                check(wait_for(chrome, shows(state), 10),
                      'the page shows what was revealed while it was away')
                check(wait_for(chrome, lambda c: c.execute_script(STATUS) == '', 5),
                      'the page says nothing more once it is back')
                check(chrome.execute_script('return window.stillTheSamePage === true'),
                      'the page came back without a reload')
                check(command('report')['viewers'] == 1, 'the page holds one seat again')

                # Stop: the page says its address no longer works and stops trying.
                chrome.execute_script(COUNT_ATTEMPTS)
                command('stop')
                check(wait_for(chrome, says('gone'), 5),
                      'the page says its address no longer works after Stop')
                check(chrome.execute_script(SAYS, 'gone'), 'the page has words for it')
                check(not chrome.execute_script(LABELS), 'the page shows no map after Stop')
                state = command('start')
                time.sleep(3)
                check(chrome.execute_script('return window.attempts') == 0,
                      'the page stopped trying after Stop')
                check(state['viewers'] == 0 and command('report')['viewers'] == 0,
                      'no seat taken after Stop')

                # The new address works; when sharing starts anew while the page is
                # away, its token is refused and it says so, and stops trying.
                url = state['url']
                chrome.get(url)
                check(wait_for(chrome, shows(state), 10), 'the new address shows the map')
                chrome.execute_script(COUNT_ATTEMPTS)
                command('drop')
                state = command('start')
                check(wait_for(chrome, says('gone'), 10),
                      'a page whose token is refused says its address no longer works')
                attempts = chrome.execute_script('return window.attempts')
                time.sleep(3)
                check(chrome.execute_script('return window.attempts') == attempts,
                      'the page stopped trying once its token was refused')
                url = state['url']
                chrome.get(url)
                check(wait_for(chrome, shows(state), 10), 'the newest address shows the map')

                # Without the token: nothing of the system.
                bare = re.sub(r'\?t=.*$', '', url)
                for address in (bare, bare + 'picture.svg', bare + 'player.js'):
                    chrome.get(address)
                    # The browser's own error page, which says 403 and nothing of ours.
                    shown_text = chrome.execute_script('return document.body.innerText')
                    check(not any(label in shown_text for label in labels_of(state['shown'])),
                          'no node of the system at %s without the token' % address)
                    check(not chrome.execute_script(
                              "return document.getElementById('picture') !== null"
                              " || document.querySelector('svg text') !== null"),
                          'no picture at %s without the token' % address)
                    check('403' in shown_text, 'a refusal at %s without the token' % address)
            finally:
                chrome.quit()
    finally:
        try:
            program.stdin.write('quit\n')
            program.stdin.flush()
            program.wait(timeout=10)
        except Exception:
            program.kill()
    if failures:
        sys.exit(1)
    print('the shared page showed what it should')


if __name__ == '__main__':
    main(sys.argv[1])
