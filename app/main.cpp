#include <cstdio>

int main() {
    std::puts("Mane Street");
    return 0;
}
