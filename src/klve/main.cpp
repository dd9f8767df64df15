/*
 * Opens closed standard descriptors, then has the host run the editor.
 */
#include "klve/klve.h"

int main(int argc, char** argv) {
    kelvora::platform::open_closed_standard_descriptors();
    return kelvora::platform::run_on_host("klve", kelvora::klve::run, argc, argv);
}
