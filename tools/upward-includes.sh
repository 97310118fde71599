#!/bin/sh
# Lists every include in src/ from a folder to one above it in the layering (lowest first; pass
# another order as one argument to try it), then their count.
cd "$(dirname "$0")/.." && grep -rnE '^#include "[a-z_]+/' src --include='*.h' --include='*.cpp' | awk -F: -v order="${1:-platform combat frontend battle units defence content}" 'BEGIN { n = split(order, L, " "); for (i = 1; i <= n; i++) r[L[i]] = i } { split($1, p, "/"); h = $3; sub(/^#include "/, "", h); sub(/".*/, "", h); split(h, q, "/"); if (r[q[1]] > r[p[2]]) { print p[2] " -> " q[1] "  " $1 ":" $2 "  " h; c++ } } END { print c + 0 " upward includes" }'
