// Runs before the program: the record folder is mounted on the browser's persistent storage and
// filled from it before main starts, so that the app reads the records of the last visit.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/soroban');
  FS.mount(IDBFS, {}, '/soroban');
  addRunDependency('soroban-records');
  FS.syncfs(true, function(error) {
    if (error) {
      // Without the browser's storage (a private window may refuse it) the records live in memory.
      err('records: the browser\'s storage cannot be read (' + error + '); records last for this visit');
    }
    removeRunDependency('soroban-records');
  });
});

// Read-only views of the running app for the page's tests; null until the app has started.
window['sorobanTest'] = {
  'state': function() {
    return Module['calledRun'] ? JSON.parse(UTF8ToString(Module['_soroban_test_state']())) : null;
  },
  'rect': function(name) {
    return Module['calledRun'] ? JSON.parse(Module['ccall']('soroban_test_rect', 'string', ['string'], [name])) : null;
  },
  // The record files as the app sees them: name to contents.
  'records': function() {
    var folder = '/soroban/AppData';
    var files = {};
    try {
      FS.readdir(folder).forEach(function(name) {
        if (name !== '.' && name !== '..') {
          files[name] = FS.readFile(folder + '/' + name, {encoding: 'utf8'});
        }
      });
    } catch (e) {
    }
    return files;
  },
  // The page's audio: its state ('none' before the first touch), clips kept and clips played.
  'audio': function() {
    var audio = SorobanPage.audio;
    return {'state': audio ? audio.state : 'none', 'clips': SorobanPage.clips.filter(Boolean).length,
            'plays': SorobanPage.plays};
  },
  // Frames drawn on the canvas since the page opened.
  'draws': function() {
    return SorobanPage.draws;
  },
  // Copies of the record folder the browser's storage has taken, and whether one is under way.
  'persisted': function() {
    return {'count': SorobanPage.persisted, 'busy': SorobanPage.persisting || SorobanPage.persistAgain};
  },
};
