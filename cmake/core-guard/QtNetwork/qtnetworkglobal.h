// Every QtNetwork header starts by including this one. The core library finds
// this copy first, so a QtNetwork include in the core stops the build here.
#error "QtNetwork does not belong in lumenfold_core: move the code to the windows library (lumenfold)"
