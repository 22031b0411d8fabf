// Run before the web edition's headless player starts under node: the
// program sees the host's environment (NUMBRIX_DOC, NUMBRIX_LPT1, ...) as the
// native player does, not emscripten's made-up one.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  for (var name in process.env) ENV[name] = process.env[name];
});
