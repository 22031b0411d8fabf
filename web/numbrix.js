// The page's side of the NUMBRIX web edition: the canvas, the queue of key,
// click and wheel events the program takes, the on-screen keys, the user's
// folder (bring files in, download them), printed pages, screenshots and the
// program's pictures, full screen with the keyboard lock, and the guard
// against closing the page with unsaved work. The program calls the
// functions of NumbrixPage; it reads the page's events one at a time when it
// looks for keys.
'use strict';

(function () {
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const stage = document.getElementById('stage');
  const noticeLine = document.getElementById('notice');
  const userFolder = '/numbrix';

  const events = [];
  let wakeWaiter = null;
  let unsaved = false;
  // Without the browser's storage the folder lives only as long as the page:
  // what it held when the program first showed its screen, to tell a change.
  let storageless = false;
  let folderAtStart = '';
  let picture = { width: 640, height: 480 };  // the 4:3 shape of what the canvas shows

  function queue(event) {
    events.push(event);
    if (wakeWaiter) {
      const wake = wakeWaiter;
      wakeWaiter = null;
      wake();
    }
  }

  // A task of its own (not a timer, which the browser may hold back a few
  // milliseconds): the page draws and delivers events in between.
  const yieldChannel = new MessageChannel();
  const yielded = [];
  yieldChannel.port1.onmessage = () => yielded.shift()();
  function nextTask() {
    return new Promise(resolve => {
      yielded.push(resolve);
      yieldChannel.port2.postMessage(0);
    });
  }

  let noticeTimer = 0;
  function notice(text) {
    noticeLine.textContent = text;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { noticeLine.textContent = ''; }, 8000);
  }

  function timestamp() {
    const d = new Date();
    const two = n => String(n).padStart(2, '0');
    return `${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}-` +
           `${two(d.getHours())}${two(d.getMinutes())}${two(d.getSeconds())}`;
  }

  function download(name, blob) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  function reportArea() {
    const ratio = window.devicePixelRatio || 1;
    queue(`area\t${Math.floor(stage.clientWidth * ratio)}\t${Math.floor(stage.clientHeight * ratio)}`);
  }

  // ---- the user's folder in the browser's storage ----
  const storeName = 'files';
  let database = null;
  let storageChain = Promise.resolve();
  function queueStorage(job) {
    const result = storageChain.then(job).catch(error => describe(error));
    storageChain = result.then(() => {}, () => {});
    return result;
  }
  function describe(error) {
    if (!error) return 'refused';
    return error.name && error.message ? `${error.name}: ${error.message}` : String(error);
  }
  function request(r) {
    return new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
  }
  // The program's own short-lived names (".NAME.FMA.x1y2z3", ".NAME.FMA.old.x1y2z3"),
  // gone again once a save is done: never stored.
  const transientName = /^\..+\.[A-Za-z0-9]{6}$/;
  async function loadFolder(folder) {
    if (!globalThis.indexedDB) return 'this browser keeps no files';
    const open = indexedDB.open('numbrix', 1);
    open.onupgradeneeded = () => open.result.createObjectStore(storeName);
    database = await request(open);
    page.folder = folder;
    const store = database.transaction(storeName, 'readonly').objectStore(storeName);
    const [names, records] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    names.forEach((name, i) => {
      const path = `${folder}/${name}`;
      Module.FS.writeFile(path, records[i].contents);
      Module.FS.chmod(path, records[i].mode);
      Module.FS.utime(path, records[i].time, records[i].time);
    });
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    return null;
  }
  function storeFolder() {
    if (!database) return 'no storage';
    return new Promise(resolve => {
      const transaction = database.transaction(storeName, 'readwrite');
      transaction.oncomplete = () => resolve(null);
      transaction.onabort = () => resolve(describe(transaction.error));
      try {
        const store = transaction.objectStore(storeName);
        store.clear();
        for (const name of Module.FS.readdir(page.folder)) {
          const path = `${page.folder}/${name}`;
          const stat = Module.FS.stat(path);
          if (!Module.FS.isFile(stat.mode) || transientName.test(name)) continue;
          store.put({ contents: Module.FS.readFile(path), mode: stat.mode,
                      time: stat.mtime.getTime() }, name);
        }
      } catch (error) {
        transaction.onabort = () => resolve(describe(error));
        try { transaction.abort(); } catch (e) { resolve(describe(error)); }
      }
    });
  }

  // ---- what the program calls ----
  const page = {
    started: performance.now(),
    firstShown: 0,
    show(rgba, width, height, pictureWidth, pictureHeight) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      picture = { width: pictureWidth, height: pictureHeight };
      const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
      context.putImageData(new ImageData(pixels, width, height), 0, 0);
      if (!page.firstShown) {
        page.firstShown = performance.now();
        if (storageless) folderAtStart = folderState();
        document.getElementById('loading').hidden = true;
      }
    },
    // The picture's size in device pixels, as the program chose it.
    fit(width, height) {
      const ratio = window.devicePixelRatio || 1;
      canvas.style.width = `${width / ratio}px`;
      canvas.style.height = `${height / ratio}px`;
    },
    nextEvent() {
      return events.length ? events.shift() : null;
    },
    wait(timeoutMs) {
      if (events.length) return Promise.resolve();
      if (timeoutMs === 0) return nextTask();
      page.waiting = true;
      return new Promise(resolve => {
        let timer = 0;
        const done = () => { page.waiting = false; resolve(); };
        wakeWaiter = () => { clearTimeout(timer); done(); };
        if (timeoutMs > 0) timer = setTimeout(() => { wakeWaiter = null; done(); }, timeoutMs);
      });
    },
    // The program waits for a key and every event has been taken.
    waiting: false,
    get idle() {
      return page.waiting && events.length === 0;
    },
    setUnsaved(flag) {
      unsaved = flag;
    },
    // The user's folder in IndexedDB: read in once at the start (resolves to
    // null, or the reason there is no storage), written out after every
    // change of a file (resolves to null once stored, or the reason the
    // browser refused). A write is one transaction: refused, it leaves what
    // was stored before. One at a time.
    openStorage(folder) {
      return queueStorage(() => loadFolder(folder)).then(error => {
        if (error) {
          // Said for as long as the page is open: every "done" is for this visit only.
          storageless = true;
          const state = document.getElementById('storage-state');
          state.textContent = 'Files are kept for this visit only: this browser stores none.';
          state.title = error;
          state.hidden = false;
        }
        return error;
      });
    },
    sync() {
      return queueStorage(storeFolder).then(error => {
        if (!error && !filesPanel.hidden) listFiles();
        return error;
      });
    },
    // The bytes the browser will still store for the page (its quota less
    // what it uses); -1 when it does not say.
    async room() {
      try {
        const { quota, usage } = await navigator.storage.estimate();
        return Number.isFinite(quota) && Number.isFinite(usage) ? Math.max(0, quota - usage) : -1;
      } catch (error) {
        return -1;
      }
    },
    printedPage(png) {
      printJob.push(new Blob([png], { type: 'image/png' }));
    },
    printDone(error) {
      const pages = printJob;
      printJob = [];
      if (pages.length) showPages(pages);
      if (error) notice(`The print could not be read whole: ${error}`);
    },
    // A file the program made (the graph's picture of Alt-P), downloaded.
    downloadFile(name, bytes) {
      const type = /\.png$/i.test(name) ? 'image/png' : 'application/octet-stream';
      download(name, new Blob([bytes], { type }));
      notice(`Downloaded: ${name}`);
    },
    ended() {
      document.getElementById('ended').hidden = false;
      unsaved = false;
    },
    // For tests and tools: the screen as numbrix-play's text file reads it.
    screenText() {
      return page.ready ? Module.UTF8ToString(Module._numbrix_screen_text()) : '';
    },
    ready: false,  // the program's runtime is up
    files: () => listFolder(),
  };
  globalThis.NumbrixPage = page;

  // ---- the program ----
  const seed = new URLSearchParams(location.search).get('seed');
  globalThis.Module = {
    canvas,
    arguments: seed !== null && /^\d+$/.test(seed) ? ['--seed', seed] : [],
    print: text => console.log(text),
    printErr: text => console.warn(text),
    onRuntimeInitialized() {
      page.ready = true;
      reportArea();
    },
  };

  // ---- keys ----
  const sticky = { ctrl: false, alt: false };
  function setSticky(name, on) {
    sticky[name] = on;
    document.querySelector(`[data-modifier="${name}"]`).setAttribute('aria-pressed', String(on));
  }
  function queueKey(key, code, ctrl, alt, shift, altGraph) {
    const flags = (ctrl || sticky.ctrl ? 'c' : '') + (alt || sticky.alt ? 'a' : '') +
                  (shift ? 's' : '') + (altGraph ? 'g' : '');
    queue(`key\t${key}\t${code}\t${flags}`);
    setSticky('ctrl', false);
    setSticky('alt', false);
  }
  const modifierKeys = new Set(['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'CapsLock',
                                'NumLock', 'OS']);

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    document.documentElement.requestFullscreen().then(() => {
      // In full screen the browser can leave Ctrl-W, Ctrl-T, Ctrl-N, Esc... to the page.
      if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock().catch(() => {});
    }, () => notice('The browser did not allow full screen.'));
  }
  document.addEventListener('fullscreenchange', () => {
    if (!document.fullscreenElement && navigator.keyboard && navigator.keyboard.unlock)
      navigator.keyboard.unlock();
    setTimeout(reportArea, 50);
  });

  function screenshot() {
    const shot = document.createElement('canvas');
    shot.width = canvas.width;
    shot.height = Math.round(canvas.width * picture.height / picture.width);
    const c = shot.getContext('2d');
    c.imageSmoothingEnabled = false;
    c.drawImage(canvas, 0, 0, shot.width, shot.height);
    shot.toBlob(blob => {
      const name = `numbrix-${timestamp()}.png`;
      download(name, blob);
      notice(`Screenshot: ${name}`);
    }, 'image/png');
  }

  const typeHere = document.getElementById('type-here');
  document.addEventListener('keydown', event => {
    if (event.target === typeHere) return;
    if (modifierKeys.has(event.key)) return;
    event.preventDefault();
    if (event.key === 'F12' && !event.ctrlKey && !event.altKey) return screenshot();
    if (event.key === 'Enter' && event.altKey) return toggleFullscreen();
    queueKey(event.key, event.code, event.ctrlKey, event.altKey, event.shiftKey,
             event.getModifierState && event.getModifierState('AltGraph'));
  });

  // The on-screen keys: they never take the keyboard's focus away.
  for (const button of document.querySelectorAll('#keys button')) {
    button.tabIndex = -1;
    button.addEventListener('mousedown', event => event.preventDefault());
    button.addEventListener('click', () => {
      const modifier = button.dataset.modifier;
      if (modifier) return setSticky(modifier, !sticky[modifier]);
      const key = button.dataset.key;
      if (key === '?') queueKey('?', 'Slash', false, false, true, false);
      else queueKey(key, key, false, false, false, false);
    });
  }
  // Typing on a tablet: each character typed here goes to the program; with
  // the on-screen Ctrl or Alt down, a letter, a digit, "-" or "=" is that
  // command (Alt-minus and Alt-equals are keys the program reads).
  function codeOf(character) {
    if (/^[a-z]$/i.test(character)) return `Key${character.toUpperCase()}`;
    if (/^[0-9]$/.test(character)) return `Digit${character}`;
    return { '-': 'Minus', '=': 'Equal' }[character] || '';
  }
  typeHere.addEventListener('input', () => {
    for (const character of typeHere.value) {
      if ((sticky.ctrl || sticky.alt) && codeOf(character))
        queueKey(character, codeOf(character), false, false, false, false);
      else
        queue(`text\t${character}`);
    }
    typeHere.value = '';
  });
  typeHere.addEventListener('keydown', event => {
    const passOn = ['Enter', 'Escape', 'Backspace', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft',
                    'ArrowRight', 'PageUp', 'PageDown', 'Home', 'End', 'F1', 'F2', 'F3', 'F4'];
    if (event.key === 'Backspace' && typeHere.value !== '') return;
    if (!passOn.includes(event.key) && !event.ctrlKey && !event.altKey) return;
    if (modifierKeys.has(event.key)) return;
    event.preventDefault();
    queueKey(event.key, event.code, event.ctrlKey, event.altKey, event.shiftKey, false);
  });

  // ---- mouse and touch ----
  canvas.addEventListener('pointerdown', event => {
    if (event.button !== 0) return;
    event.preventDefault();
    const r = canvas.getBoundingClientRect();
    const x = Math.floor((event.clientX - r.left) * canvas.width / r.width);
    const y = Math.floor((event.clientY - r.top) * canvas.height / r.height);
    queue(`click\t${x}\t${y}`);
  });
  let wheelRest = 0;
  canvas.addEventListener('wheel', event => {
    event.preventDefault();
    const unit = event.deltaMode === 1 ? 3 : event.deltaMode === 2 ? 1 : 100;
    wheelRest += event.deltaY / unit;
    let steps = Math.trunc(wheelRest);
    if (steps === 0 && Math.abs(event.deltaY) > 0 && Math.abs(wheelRest) < 1) {
      steps = event.deltaY < 0 ? -1 : 1;  // a small turn still scrolls one line
    }
    wheelRest = 0;
    if (steps !== 0) queue(`wheel\t${-steps}`);  // turned away from the user: up
  }, { passive: false });

  window.addEventListener('resize', reportArea);
  window.addEventListener('beforeunload', event => {
    if (!unsaved && !(storageless && folderState() !== folderAtStart)) return;
    event.preventDefault();
    event.returnValue = '';
  });

  // ---- panels ----
  const filesPanel = document.getElementById('files-panel');
  const pagesPanel = document.getElementById('pages-panel');
  const helpPanel = document.getElementById('help-panel');
  // The page's own buttons never keep the keyboard's focus: Enter and Space
  // belong to the program.
  for (const button of document.querySelectorAll('#bar button'))
    button.addEventListener('mousedown', event => event.preventDefault());
  for (const panel of [filesPanel, pagesPanel, helpPanel])
    panel.querySelector('.close').addEventListener('click', () => { panel.hidden = true; });
  document.getElementById('help-button').addEventListener('click', () => {
    helpPanel.hidden = !helpPanel.hidden;
  });
  document.getElementById('screenshot-button').addEventListener('click', screenshot);
  document.getElementById('fullscreen-button').addEventListener('click', toggleFullscreen);

  // ---- the user's folder ----
  function listFolder() {
    if (!globalThis.Module || !Module.FS) return [];
    try {
      return Module.FS.readdir(userFolder).filter(name => !name.startsWith('.') &&
        Module.FS.isFile(Module.FS.stat(`${userFolder}/${name}`).mode)).sort();
    } catch (e) {
      return [];
    }
  }
  // The folder's names, sizes and times, to tell whether a file changed.
  function folderState() {
    return JSON.stringify(listFolder().map(name => {
      const stat = Module.FS.stat(`${userFolder}/${name}`);
      return [name, stat.size, stat.mtime.getTime()];
    }));
  }
  function fileBlob(name) {
    return new Blob([Module.FS.readFile(`${userFolder}/${name}`)],
                    { type: 'application/octet-stream' });
  }
  function listFiles() {
    const list = document.getElementById('file-list');
    list.textContent = '';
    const names = listFolder();
    const sets = new Map();
    for (const name of names) {
      const dot = name.lastIndexOf('.');
      const extension = dot > 0 ? name.slice(dot + 1).toUpperCase() : '';
      const base = dot > 0 ? name.slice(0, dot) : name;
      const key = ['FMA', 'TXT', 'TEX'].includes(extension) ? base.toUpperCase() : name;
      if (!sets.has(key)) sets.set(key, []);
      sets.get(key).push(name);
    }
    for (const [key, members] of sets) {
      const item = document.createElement('li');
      const link = document.createElement('a');
      link.textContent = members.length > 1 || /\.FMA$/i.test(members[0])
        ? `${key} (${members.map(n => n.slice(n.lastIndexOf('.') + 1)).join(', ')})` : key;
      link.dataset.name = key;
      link.addEventListener('click', () => {
        for (const name of members) download(name, fileBlob(name));
      });
      item.appendChild(link);
      list.appendChild(item);
    }
    if (!names.length) list.textContent = 'No files yet.';
  }
  document.getElementById('files-button').addEventListener('click', () => {
    filesPanel.hidden = !filesPanel.hidden;
    if (!filesPanel.hidden) listFiles();
  });

  const bringIn = document.getElementById('bring-in');
  document.getElementById('bring-in-button').addEventListener('click', () => bringIn.click());
  bringIn.addEventListener('change', () => {
    bringFilesIn(bringIn.files);
    bringIn.value = '';
  });
  document.addEventListener('dragover', event => event.preventDefault());
  document.addEventListener('drop', event => {
    event.preventDefault();
    if (event.dataTransfer && event.dataTransfer.files.length) bringFilesIn(event.dataTransfer.files);
  });

  // Copies chosen or dropped files into the user's folder and stores them.
  // Only data sets and CSV tables come in; a file of the folder is replaced
  // only when the user agrees.
  async function bringFilesIn(fileList) {
    if (!page.ready) return notice('NUMBRIX is still loading.');
    fileList = Array.from(fileList);  // the input's own list empties when it is reset
    const taken = [], refused = [];
    const existing = new Map(listFolder().map(name => [name.toUpperCase(), name]));
    for (const file of fileList) {
      const name = file.name.replace(/^.*[\\/]/, '');
      if (!/^[^.][^\\/:*?"<>|]*\.(fma|txt|tex|csv)$/i.test(name)) {
        refused.push(name);
        continue;
      }
      const same = existing.get(name.toUpperCase());
      if (same && !confirm(`${same} is in your folder already. Replace it?`)) continue;
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (same && same !== name) Module.FS.unlink(`${userFolder}/${same}`);
      Module.FS.writeFile(`${userFolder}/${name}`, bytes);
      taken.push(name);
    }
    let text = '';
    if (taken.length) {
      const error = await page.sync();
      text = error ? `Brought in for this visit only (the browser did not store them: ${error}): `
                   : 'Brought in: ';
      text += `${taken.join(', ')}. Open with "Old".`;
    }
    if (refused.length) text += ` Not taken (only .FMA, .TXT, .TEX and .CSV files): ${refused.join(', ')}.`;
    notice(text.trim() || 'Nothing brought in.');
  }

  // ---- printed pages ----
  let printJob = [];
  let shownPages = [];
  function showPages(pages) {
    shownPages = pages;
    const list = document.getElementById('page-list');
    const sheets = document.getElementById('print-sheets');
    list.textContent = '';
    sheets.textContent = '';
    for (const [i, blob] of pages.entries()) {
      const url = URL.createObjectURL(blob);
      const image = document.createElement('img');
      image.src = url;
      image.alt = `page ${i + 1}`;
      list.appendChild(image);
      sheets.appendChild(image.cloneNode());
    }
    pagesPanel.hidden = false;
    notice(`Printed: ${pages.length} page${pages.length === 1 ? '' : 's'}.`);
  }
  const printSheets = document.createElement('div');
  printSheets.id = 'print-sheets';
  document.body.appendChild(printSheets);
  document.getElementById('print-pages').addEventListener('click', () => window.print());
  document.getElementById('download-pages').addEventListener('click', () => {
    const stamp = timestamp();
    shownPages.forEach((blob, i) => download(`numbrix-print-${stamp}-${String(i + 1).padStart(3, '0')}.png`, blob));
  });
})();
