/*
 * Holds the process's single registry, built on its first use.
 */
#include "IslemKaydi.h"

IslemKaydi& IslemKaydi::Al() {
    static IslemKaydi kayit;
    return kayit;
}
