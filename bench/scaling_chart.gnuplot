# Wall time against the number of chapters, folimor and the floor, log-log.
# Run: gnuplot -e "data='FILE'; output='CHART.svg'" bench/scaling_chart.gnuplot
# Each line of FILE: chapters, folimor's seconds, the floor's seconds.
set terminal svg size 640,420 dynamic font "sans,12" background rgb "white"
set output output
set logscale xy
set xlabel "chapters of 12 KB"
set ylabel "wall time (s), median"
set key top left
set grid
set format x "%.0s%c"
plot data using 1:2 with linespoints lw 2 pt 7 title "folimor", \
     data using 1:3 with linespoints lw 2 pt 5 title "floor: copy + one syncfs"
