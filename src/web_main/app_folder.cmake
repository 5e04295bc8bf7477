# Assembles the static folder of the web app (cmake -P): a fresh copy of web/ (without the
# icon-drawing script) with its scripts minified, the module, and app-files.js, which names
# this build's version (from the project version and a hash of every file) and lists the files
# for the service worker.
#
# Inputs: WEB_DIR, APP_DIR, MODULE_JS, MODULE_WASM, VERSION, MINIFIER (tools/minify_scripts.mjs).
file(REMOVE_RECURSE ${APP_DIR})
file(COPY ${WEB_DIR}/ DESTINATION ${APP_DIR} PATTERN "*.mjs" EXCLUDE)
file(COPY ${MODULE_JS} ${MODULE_WASM} DESTINATION ${APP_DIR})

# The shell's scripts go out without comments and spaces; the readable ones stay in web/.
file(GLOB_RECURSE scripts RELATIVE ${WEB_DIR} ${WEB_DIR}/*.js)
list(TRANSFORM scripts PREPEND ${APP_DIR}/)
execute_process(COMMAND node ${MINIFIER} ${scripts} RESULT_VARIABLE minified)
if(NOT minified EQUAL 0)
  message(FATAL_ERROR "The shell's scripts could not be minified (npm ci installs espree)")
endif()

file(GLOB_RECURSE files RELATIVE ${APP_DIR} ${APP_DIR}/*)
list(REMOVE_ITEM files service-worker.js)
list(SORT files)
set(digests "")
set(listing "")
foreach(file IN LISTS files)
  file(SHA256 ${APP_DIR}/${file} digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND listing "  '${file}',\n")
endforeach()
string(SHA256 combined "${digests}")
string(SUBSTRING ${combined} 0 12 short)

file(WRITE ${APP_DIR}/app-files.js
"// Made by the build: this version of the app and the files the service worker keeps.
self.appVersion = '${VERSION}-${short}';
self.appFiles = [
${listing}];
")
