/* The program's seven lines written through C stdio, each flushed as it is
   written. The benchmark builds it twice: linked dynamically, as a user
   would write it in C, and statically, the floor for any program that
   starts and writes seven lines. */
#include <inttypes.h>
#include <stdint.h>
#include <stdio.h>

static void postaviBroj(int32_t* adresa)
{
    *adresa = 505;
}

int main(void)
{
    int32_t broj = 5;
    int32_t* const pokBroj = &broj;

    printf("Prije pozivanja funkcije\n");
    fflush(stdout);
    printf("%" PRId32 "\n", broj);
    fflush(stdout);
    printf("%" PRId32 "\n", *pokBroj);
    fflush(stdout);
    printf("%p\n", (void*)pokBroj);
    fflush(stdout);

    postaviBroj(pokBroj);

    printf("%" PRId32 "\n", broj);
    fflush(stdout);
    printf("%" PRId32 "\n", *pokBroj);
    fflush(stdout);
    printf("%p\n", (void*)pokBroj);
    fflush(stdout);
    return 0;
}
