-- wrk script for the web remote. The pages end when the server closes the connection (no
-- Content-Length), which wrk counts as a read error after each complete response; this script
-- counts the responses itself and reports as errors only what really failed: a response that
-- is not status 200 or does not end with "</html>" (a page) or "}" (the API's JSON), a
-- connection that ended without a
-- response, and wrk's connect, write and timeout errors.
-- Arguments after "--": paths to request in turn (default: the URL's own).
local threads = {}

function setup(thread)
  table.insert(threads, thread)
end

function init(args)
  paths = args
  next_path = 0
  good = 0
  bad = 0
end

function request()
  if #paths == 0 then
    return wrk.request()
  end
  next_path = next_path % #paths + 1
  return wrk.format("GET", paths[next_path])
end

function response(status, headers, body)
  if status == 200 and body and (body:find("</html>%s*$") or body:find("}$")) then
    good = good + 1
  else
    bad = bad + 1
  end
end

function done(summary, latency, requests)
  local good_all, bad_all = 0, 0
  for _, t in ipairs(threads) do
    good_all = good_all + t:get("good")
    bad_all = bad_all + t:get("bad")
  end
  local e = summary.errors
  local lost = math.max(0, e.read - (good_all + bad_all))
  io.write(string.format("responses %d wrong %d lost %d connect %d write %d timeout %d\n",
                         good_all + bad_all, bad_all, lost, e.connect, e.write, e.timeout))
  io.write(string.format("errors %d\n", bad_all + lost + e.connect + e.write + e.timeout))
end
