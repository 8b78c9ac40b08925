// Found first by the data halves (platform/, core/): every Qt Widgets header
// includes this one, so a widget header there stops the build here.
#error "A widget header in a data half: this code belongs in a ui/ folder above it."
