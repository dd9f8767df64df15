#include "klve/klve.h"

int main(int argc, char** argv) {
    return kelvora::platform::run_on_host("klve", kelvora::klve::run, argc, argv);
}
