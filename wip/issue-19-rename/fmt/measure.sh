#!/bin/bash
# measure.sh CONFIG: lines changed by formatting the scratch tree with CONFIG
cd /work/rename/scratch
git checkout -q . 
cp "$1" .clang-format
git ls-files 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'tools/*.cpp' 'fuzz/*.h' 'fuzz/*.cpp' 'resources/*.cpp' | xargs clang-format -i
git diff --numstat | awk '{a+=$1; d+=$2} END {print a, d}'
rm .clang-format
git checkout -q .
