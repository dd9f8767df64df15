#include "klvgen/klvgen.h"

int main(int argc, char** argv) {
    return kelvora::platform::run_on_host("klvgen", kelvora::klvgen::run, argc, argv);
}
