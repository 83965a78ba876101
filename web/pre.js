// Runs in the page before the game starts: the game's data is preloaded under /data; the player's files
// (the save and the stored settings) live in the browser's IndexedDB, mounted at /save and read in before
// the game starts, then written back after every change and whenever the page is hidden.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.ORVELLE_ASSETS_DIR = '/data';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  // Nothing is written back before the stored files have been read in: that would empty the store.
  let ready = false;
  addRunDependency('player-files');
  FS.syncfs(true, function (error) {
    if (error) console.warn('orvelle: the saved files could not be read', error);
    ready = true;
    removeRunDependency('player-files');
  });

  // One write-back at a time; changes during one make another follow it.
  let writing = false;
  let again = false;
  function writeBack() {
    if (!ready) return;
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) console.warn('orvelle: the saved files could not be written', error);
      if (Module.onFilesWritten) Module.onFilesWritten(error);
      if (again) { again = false; writeBack(); }
    });
  }
  let due = null;
  function changed(path) {
    if (!path || path.indexOf('/save') !== 0 || due !== null) return;
    due = setTimeout(function () { due = null; writeBack(); }, 0);
  }
  Module.writePlayerFiles = writeBack;
  // A file closed after writing, renamed or removed under /save is a change.
  const close = FS.close, rename = FS.rename, unlink = FS.unlink;
  FS.close = function (stream) {
    const wrote = (stream.flags & 3) !== 0; // opened to write
    const result = close.apply(this, arguments);
    if (wrote) changed(stream.path);
    return result;
  };
  FS.rename = function (from, to) { const result = rename.apply(this, arguments); changed(to); return result; };
  FS.unlink = function (file) { const result = unlink.apply(this, arguments); changed(file); return result; };

  // Hidden, the game pauses and saves as a phone's does; the files go back at once.
  function visibility(visible) {
    if (Module._orvelle_page_visible && runtimeInitialized) Module._orvelle_page_visible(visible ? 1 : 0);
    if (!visible) writeBack();
  }
  document.addEventListener('visibilitychange', function () { visibility(document.visibilityState === 'visible'); });
  window.addEventListener('pagehide', function () { visibility(false); });
});
