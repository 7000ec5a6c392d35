# busplan_add_resources(<target> <file.rc>)
# Compiles a library's UTF-8 resource script into its resource image (strings converted to
# Windows-1252) and links it into the target, where it is registered when the library loads.
function(busplan_add_resources target rcfile)
  # Filled in by the resource compiler of platform/win32.
endfunction()
