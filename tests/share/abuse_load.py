#!/usr/bin/env python3
"""Abuse of the shared player view, against the program on the loopback address.

Starts the program (the shared page driver given as the first argument,
offscreen) sharing a fully revealed 99 x 99 system on 127.0.0.1, runs each
attack against it from loopback addresses only, and reports the program's
peak memory (VmHWM), what it still held afterwards, and the time a good viewer
takes to receive a reveal while the attack goes on. Every attack stops by
itself: bounded counts, bounded time, and a memory guard that stops an attack
once the program holds more than --memory-guard MiB.

    abuse_load.py DRIVER [--attack NAME ...] [--short] [--check]

--short runs smaller counts; --check exits 1 when an attack got through (the
program grew past --check-memory MiB, a token-less connection outlived the
deadline, an unmasked frame was taken, a page load from another address failed
(under the eight-address attack: more than one in ten), a silent viewer kept
its seat for more than a minute, or a refused request was logged).
"""
import argparse
import base64
import json
import os
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import threading
import time
from urllib.parse import urlsplit

SYSTEM = '99x99-49-R9cr-1234567'
HOST = '127.0.0.1'
OTHER_HOST = '127.0.0.2'
MIB = 1024 * 1024


def now_ms():
    return time.time() * 1000.0


class Program:
    """The program sharing the system, with what /proc tells of it."""

    def __init__(self, driver):
        self.stderr = tempfile.TemporaryFile()
        env = dict(os.environ, QT_QPA_PLATFORM='offscreen')
        self.process = subprocess.Popen([driver, '--system-code', SYSTEM, '--reveal-all'],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=self.stderr, text=True, bufsize=1, env=env)
        state = json.loads(self.process.stdout.readline())
        url = urlsplit(state['url'])
        self.port = url.port
        self.token = url.query.split('t=', 1)[1]
        self.lock = threading.Lock()

    def command(self, line):
        with self.lock:
            self.process.stdin.write(line + '\n')
            self.process.stdin.flush()
            return json.loads(self.process.stdout.readline())

    def status(self, field):
        with open('/proc/%d/status' % self.process.pid) as status:
            for line in status:
                if line.startswith(field + ':'):
                    return int(line.split()[1]) * 1024
        return 0

    def cpu_seconds(self):
        with open('/proc/%d/stat' % self.process.pid) as stat:
            fields = stat.read().rsplit(')', 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf('SC_CLK_TCK')

    def logged_lines(self):
        self.stderr.seek(0)
        return self.stderr.read().count(b'\n')

    def close(self):
        try:
            self.process.stdin.write('quit\n')
            self.process.stdin.flush()
            self.process.wait(timeout=10)
        except Exception:
            self.process.kill()
            self.process.wait()


class MemoryGuard(threading.Thread):
    """Sets `stop` once the program holds more than `limit` bytes."""

    def __init__(self, program, limit):
        super().__init__(daemon=True)
        self.program, self.limit = program, limit
        self.stop = threading.Event()
        self.tripped = False
        self.finished = threading.Event()
        self.start()

    def run(self):
        while not self.finished.is_set():
            try:
                if self.program.status('VmRSS') > self.limit:
                    self.tripped = True
                    self.stop.set()
            except OSError:
                return
            time.sleep(0.02)


def connect(port, source=HOST, source_port=0, receive_buffer=None, timeout=5):
    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    if receive_buffer:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, receive_buffer)
    sock.bind((source, source_port))
    sock.settimeout(timeout)
    sock.connect((HOST, port))
    return sock


def read_head(sock):
    data = b''
    while b'\r\n\r\n' not in data:
        chunk = sock.recv(4096)
        if not chunk:
            break
        data += chunk
    head, _, rest = data.partition(b'\r\n\r\n')
    status = int(head[9:12]) if head.startswith(b'HTTP/1.1 ') else 0
    return status, head, rest


def open_live(program, token=True, **options):
    sock = connect(program.port, **options)
    target = '/live?t=' + program.token if token else '/live'
    key = base64.b64encode(os.urandom(16)).decode()
    sock.sendall(('GET %s HTTP/1.1\r\nHost: %s\r\nUpgrade: websocket\r\nConnection: Upgrade'
                  '\r\nSec-WebSocket-Key: %s\r\nSec-WebSocket-Version: 13\r\n\r\n'
                  % (target, HOST, key)).encode())
    status, _, rest = read_head(sock)
    return sock, status, rest


def frame(opcode, payload, masked=True):
    head = bytes([0x80 | opcode])
    size = len(payload)
    mask_bit = 0x80 if masked else 0
    if size < 126:
        head += bytes([mask_bit | size])
    elif size < 65536:
        head += bytes([mask_bit | 126]) + struct.pack('!H', size)
    else:
        head += bytes([mask_bit | 127]) + struct.pack('!Q', size)
    if not masked:
        return head + payload
    key = os.urandom(4)
    return head + key + bytes(b ^ key[i % 4] for i, b in enumerate(payload))


class Viewer(threading.Thread):
    """A player's live connection that reads everything: when each message came."""

    def __init__(self, program, **options):
        super().__init__(daemon=True)
        self.sock, self.status, self.buffer = open_live(program, timeout=30, **options)
        self.arrivals = []
        self.closed = False
        self.start()

    def run(self):
        message = b''
        try:
            while True:
                while True:
                    parsed = self.parse()
                    if parsed is None:
                        break
                    final, opcode, payload = parsed
                    if opcode == 8:
                        self.closed = True
                        return
                    if opcode in (0, 1, 2):
                        message += payload
                        if final:
                            self.arrivals.append((now_ms(), len(message)))
                            message = b''
                chunk = self.sock.recv(1 << 20)
                if not chunk:
                    break
                self.buffer += chunk
        except OSError:
            pass
        self.closed = True

    def parse(self):
        data = self.buffer
        if len(data) < 2:
            return None
        size, at = data[1] & 0x7f, 2
        if size == 126:
            if len(data) < 4:
                return None
            size, at = struct.unpack('!H', data[2:4])[0], 4
        elif size == 127:
            if len(data) < 10:
                return None
            size, at = struct.unpack('!Q', data[2:10])[0], 10
        if len(data) < at + size:
            return None
        self.buffer = data[at + size:]
        return bool(data[0] & 0x80), data[0] & 0x0f, data[at:at + size]

    def close(self):
        try:
            self.sock.close()
        except OSError:
            pass


def push_times(program, viewers, rounds, timeout=5.0):
    """Milliseconds from a full reveal to the last viewer's receiving it; None for a miss."""
    times = []
    for _ in range(rounds):
        for command in ('hide-all', 'reveal-all'):
            counts = [len(viewer.arrivals) for viewer in viewers]
            state = program.command(command)
            deadline = time.time() + timeout
            while time.time() < deadline and any(
                    len(viewer.arrivals) <= count and not viewer.closed
                    for viewer, count in zip(viewers, counts)):
                time.sleep(0.001)
            if command != 'reveal-all':
                continue
            arrived = [viewer.arrivals[count][0] for viewer, count in zip(viewers, counts)
                       if len(viewer.arrivals) > count]
            times.append(max(arrived) - state['revealedAtMs']
                         if len(arrived) == len(viewers) else None)
    return times


def describe_times(times):
    got = [t for t in times if t is not None]
    text = ('median %.1f ms, max %.1f ms' % (statistics.median(got), max(got))) if got else ''
    missed = len(times) - len(got)
    if missed:
        text += (', ' if text else '') + '%d of %d pushes missed' % (missed, len(times))
    return text


def in_background(target, count):
    threads = [threading.Thread(target=target, args=(i,), daemon=True) for i in range(count)]
    for thread in threads:
        thread.start()
    return threads


def hold_idle(program, source, stop):
    """One idle token-less connection from `source`, opened again whenever it is closed."""
    while not stop.is_set():
        try:
            sock = connect(program.port, source=source, timeout=0.5)
        except OSError:
            time.sleep(0.05)
            continue
        try:
            while not stop.is_set():
                try:
                    if sock.recv(1) == b'':
                        break
                except socket.timeout:
                    continue
        except OSError:
            pass
        sock.close()


def load_page(program, source, timeout):
    """Whether the page loads from `source` within `timeout` seconds, else what went wrong."""
    step = 'connecting'
    try:
        sock = connect(program.port, source=source, timeout=timeout)
        step = 'reading'
        sock.sendall(('GET /?t=%s HTTP/1.1\r\nHost: %s\r\nConnection: close\r\n\r\n'
                      % (program.token, HOST)).encode())
        status, _, _ = read_head(sock)
        sock.close()
        return True if status == 200 else status
    except OSError as error:
        return '%s %s' % (type(error).__name__, step)


# Each attack runs against its own program and returns what it saw, as
# (text, failed) where failed says the attack got through.

def attack_baseline(program, guard, options):
    """No attack: how long a push takes to one viewer and to 32, and the memory
    the program grows to while it pushes the whole system to 32."""
    before = program.status('VmHWM')
    viewers = [Viewer(program)]
    one = push_times(program, viewers, options.rounds)
    viewers += [Viewer(program) for _ in range(31)]
    time.sleep(0.5)
    all_of_them = push_times(program, viewers, options.rounds)
    peak = program.status('VmHWM')
    for viewer in viewers:
        viewer.close()
    return ('push to 1 viewer %s; to 32 viewers %s; peak %.0f MiB (%.0f MiB before the viewers)'
            % (describe_times(one), describe_times(all_of_them), peak / MIB, before / MIB)), False


def attack_pipeline(program, guard, options):
    """Connections that pipeline picture requests with the token and never read."""
    request = ('GET /picture.svg?t=%s HTTP/1.1\r\nHost: %s\r\n\r\n'
               % (program.token, HOST)).encode()
    sent = [0] * options.pipelines
    sockets = []

    def pipeline(index):
        sock = connect(program.port, receive_buffer=4096, timeout=0.2)
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        sockets.append(sock)
        batch = request * 50
        while sent[index] < options.requests and not guard.stop.is_set():
            try:
                sock.sendall(batch)
                sent[index] += 50
            except socket.timeout:
                continue  # the program reads no more; keep trying until the time is up
            except OSError:
                return

    viewer = Viewer(program)
    threads = in_background(pipeline, options.pipelines)
    started = time.time()
    times = []
    while time.time() - started < options.seconds and not guard.stop.is_set():
        times += push_times(program, [viewer], 1)
        if all(count >= options.requests for count in sent):
            break
    guard.stop.set()
    for thread in threads:
        thread.join()
    peak = program.status('VmHWM')
    for sock in sockets:
        sock.close()
    viewer.close()
    time.sleep(1)
    text = ('%d connections, %d requests sent (%.2f MB): peak %.0f MiB, %.0f MiB held 1 s after'
            ' closing%s; push %s'
            % (options.pipelines, sum(sent), sum(sent) * len(request) / 1e6, peak / MIB,
               program.status('VmRSS') / MIB, ' (memory guard tripped)' if guard.tripped else '',
               describe_times(times)))
    return text, guard.tripped or peak > options.check_memory * MIB


def attack_ping(program, guard, options):
    """A viewer that sends pings as fast as it can and never reads."""
    sock, status, _ = open_live(program, receive_buffer=4096, timeout=0.2)
    viewer = Viewer(program)
    sent = [0]
    stop = threading.Event()

    def flood(_):
        batch = frame(9, b'p' * 125) * 512
        while sent[0] < options.ping_bytes and not guard.stop.is_set() and not stop.is_set():
            try:
                sock.sendall(batch)
                sent[0] += len(batch)
            except socket.timeout:
                continue
            except OSError:
                return

    started = time.time()
    threads = in_background(flood, 1)
    # First the flood alone, as when nothing changes on the map; then reveals.
    while time.time() - started < options.seconds / 2 and threads[0].is_alive():
        time.sleep(0.05)
    times = []
    while time.time() - started < options.seconds and threads[0].is_alive():
        times += push_times(program, [viewer], 1)
    elapsed = time.time() - started
    stop.set()
    threads[0].join()
    peak = program.status('VmHWM')
    sock.close()
    viewer.close()
    time.sleep(1)
    text = ('%.0f MB of pings in %.1f s (handshake %d): peak %.0f MiB, %.0f MiB held 1 s after'
            ' closing%s; push %s'
            % (sent[0] / 1e6, elapsed, status, peak / MIB, program.status('VmRSS') / MIB,
               ' (memory guard tripped)' if guard.tripped else '', describe_times(times)))
    return text, guard.tripped or peak > options.check_memory * MIB


def attack_unmasked(program, guard, options):
    """A viewer whose frames carry no mask, which the protocol forbids a client."""
    outcomes = []
    failed = False
    for name, payload in (('text', frame(1, b'hello', masked=False)),
                          ('ping', frame(9, b'hello', masked=False))):
        sock, status, rest = open_live(program, timeout=2)
        sock.sendall(payload)
        answer = rest
        try:
            while True:
                chunk = sock.recv(65536)
                if not chunk:
                    break
                answer += chunk
        except socket.timeout:
            pass
        closed = False
        try:
            sock.sendall(frame(9, b'x'))
            time.sleep(0.2)
            sock.sendall(frame(9, b'x'))
            closed = sock.recv(1) == b''
        except (socket.timeout, OSError):
            closed = not isinstance(sys.exc_info()[1], socket.timeout)
        pong = b'\x8a\x05hello' in answer
        refused = closed and not pong
        failed = failed or not refused
        outcomes.append('unmasked %s %s' % (name, 'refused (connection closed)' if refused
                                            else 'accepted' + (' and answered' if pong else '')))
        sock.close()
    return '; '.join(outcomes), failed


def attack_hold(program, guard, options):
    """Token-less idle connections from one address, reconnecting whenever closed,
    while players on other addresses load the page."""
    stop = threading.Event()
    threads = in_background(lambda _: hold_idle(program, HOST, stop), options.holders)
    time.sleep(1)
    loads, failures = 0, []
    started = time.time()
    while time.time() - started < options.hold_seconds:
        loads += 1
        got = load_page(program, '127.0.0.%d' % (2 + loads % 3), 2)
        if got is not True:
            failures.append(got)
        time.sleep(options.hold_seconds / options.page_loads)
    stop.set()
    for thread in threads:
        thread.join()
    text = ('%d reconnecting idle connections from %s: %d of %d page loads from other'
            ' addresses got the page in %.0f s%s; peak %.0f MiB'
            % (options.holders, HOST, loads - len(failures), loads, options.hold_seconds,
               ' (the others: %s)' % ', '.join(map(str, failures)) if failures else '',
               program.status('VmHWM') / MIB))
    return text, bool(failures)


def attack_hosts(program, guard, options):
    """Idle token-less connections from eight addresses, each reconnecting when
    closed, while a player on a fresh address loads the page."""
    stop = threading.Event()
    hosts = ['127.0.0.%d' % (2 + i) for i in range(8)]
    threads = in_background(lambda i: hold_idle(program, hosts[i % len(hosts)], stop),
                            options.host_holders)
    time.sleep(1)
    failures = []
    for _ in range(options.host_loads):
        got = load_page(program, '127.0.0.50', 3)
        if got is not True:
            failures.append(got)
        time.sleep(0.25)
    stop.set()
    for thread in threads:
        thread.join()
    loaded = options.host_loads - len(failures)
    text = ('%d reconnecting idle connections from %d addresses: %d of %d page loads from'
            ' 127.0.0.50 got the page%s; peak %.0f MiB'
            % (options.host_holders, len(hosts), loaded, options.host_loads,
               ' (the others: %s)' % ', '.join(map(str, failures)) if failures else '',
               program.status('VmHWM') / MIB))
    return text, loaded * 10 < options.host_loads * 9


def attack_silent(program, guard, options):
    """A viewer that vanishes: it reads nothing more and sends nothing, as a
    phone that left the network. How long until its seat is free again."""
    sock, status, _ = open_live(program, receive_buffer=4096, timeout=1)
    time.sleep(0.2)
    seated = program.command('report')['viewers']
    started = time.time()
    freed_after = None
    while time.time() - started < options.silent_wait:
        if program.command('report')['viewers'] < seated:
            freed_after = time.time() - started
            break
        time.sleep(0.5)
    sock.close()
    text = ('a viewer that goes silent (handshake %d): its seat %s'
            % (status, 'was freed after %.1f s' % freed_after if freed_after is not None
               else 'was still held after %.0f s' % options.silent_wait))
    return text, freed_after is None or freed_after > 60


def attack_busy(program, guard, options):
    """Connections pipelining token-less requests as fast as they are answered."""
    stop = threading.Event()
    answered = [0] * options.busy
    request = ('GET /picture.svg HTTP/1.1\r\nHost: %s\r\n\r\n' % HOST).encode() * 20

    def busy(index):
        while not stop.is_set():
            try:
                sock = connect(program.port, timeout=1)
                while not stop.is_set():
                    sock.sendall(request)
                    data = sock.recv(65536)
                    if not data:
                        break
                    answered[index] += data.count(b'HTTP/1.1 ')
                sock.close()
            except OSError:
                time.sleep(0.01)

    viewer = Viewer(program)
    time.sleep(0.3)
    cpu_before, started = program.cpu_seconds(), time.time()
    threads = in_background(busy, options.busy)
    times = []
    while time.time() - started < options.seconds:
        times += push_times(program, [viewer], 1)
    cpu = (program.cpu_seconds() - cpu_before) / (time.time() - started)
    stop.set()
    for thread in threads:
        thread.join()
    viewer.close()
    text = ('%d connections, %d refusals answered: program at %.0f %% of a core, peak %.0f MiB;'
            ' push %s' % (options.busy, sum(answered), cpu * 100, program.status('VmHWM') / MIB,
                          describe_times(times)))
    return text, False


def attack_port(program, guard, options):
    """A token-less connection from another address on the port a viewer then uses."""
    probe = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    probe.bind((HOST, 0))
    port = probe.getsockname()[1]
    probe.close()
    sock = connect(program.port, source=OTHER_HOST, source_port=port, timeout=0.25)
    opened = time.time()
    viewer = Viewer(program, source_port=port)
    closed_after = None
    while time.time() - opened < options.deadline_wait:
        try:
            if sock.recv(1) == b'':
                closed_after = time.time() - opened
                break
        except socket.timeout:
            continue
        except OSError:
            closed_after = time.time() - opened
            break
    sock.close()
    viewer.close()
    text = ('token-less connection from %s:%d, then a viewer from %s:%d: it %s'
            % (OTHER_HOST, port, HOST, port, 'closed after %.1f s' % closed_after if closed_after is not None
               else 'was still open after %.0f s' % options.deadline_wait))
    return text, closed_after is None or viewer.status != 101


def attack_logging(program, guard, options):
    """Refused WebSocket requests, each on its own connection: what the program logs."""
    before = program.logged_lines()
    statuses = {}
    for _ in range(options.refusals):
        try:
            sock, status, _ = open_live(program, token=False, timeout=2)
            sock.close()
        except OSError:
            status = 0
        statuses[status] = statuses.get(status, 0) + 1
    time.sleep(0.5)
    lines = program.logged_lines() - before
    answers = ', '.join('%d x %s' % (n, s) for s, n in sorted(statuses.items()))
    return ('%d token-less WebSocket requests (%s): %d lines logged'
            % (options.refusals, answers, lines)), lines > 0


ATTACKS = {
    'baseline': attack_baseline,
    'pipeline': attack_pipeline,
    'ping': attack_ping,
    'unmasked': attack_unmasked,
    'hold': attack_hold,
    'hosts': attack_hosts,
    'silent': attack_silent,
    'busy': attack_busy,
    'port': attack_port,
    'logging': attack_logging,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('driver')
    parser.add_argument('--attack', action='append', choices=list(ATTACKS))
    parser.add_argument('--short', action='store_true')
    parser.add_argument('--check', action='store_true')
    parser.add_argument('--memory-guard', type=int, default=2048, help='MiB')
    parser.add_argument('--check-memory', type=int, default=400, help='MiB')
    options = parser.parse_args()
    short = options.short
    options.rounds = 3 if short else 10
    options.seconds = 3 if short else 8
    options.pipelines = 4
    options.requests = 1000 if short else 5000
    options.ping_bytes = (200 if short else 2000) * 1000 * 1000
    options.holders = 70
    options.hold_seconds = 12 if short else 30
    options.page_loads = 26
    options.busy = 16
    options.deadline_wait = 12
    options.refusals = 500 if short else 5000
    options.host_holders = 64
    options.host_loads = 20 if short else 60
    options.silent_wait = 90

    failed = False
    for name in options.attack or list(ATTACKS):
        program = Program(options.driver)
        guard = MemoryGuard(program, options.memory_guard * MIB)
        try:
            text, got_through = ATTACKS[name](program, guard, options)
        finally:
            guard.finished.set()
            program.close()
        failed = failed or got_through
        print('%-9s %s%s' % (name, text, '  [GOT THROUGH]' if got_through else ''), flush=True)
    if options.check and failed:
        sys.exit(1)


if __name__ == '__main__':
    main()
