// Found first by the data halves (platform/, core/): every Qt PrintSupport
// header includes this one, so a printing header there stops the build here.
#error "A printing header in a data half: this code belongs in a ui/ folder above it."
