#include "klvtree/klvtree.h"

int main(int argc, char** argv) {
    return kelvora::platform::run_on_host("klvtree", kelvora::klvtree::run_cga, argc, argv);
}
